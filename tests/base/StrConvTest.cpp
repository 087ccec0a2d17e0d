/*
 * Checks integer parsing and formatting. Each text goes through both the lenient StrToIntDef and
 * the strict StrToInt, which must agree on what counts as a number.
 */
#include "base/Exception.h"
#include "base/StrConv.h"

#include <gtest/gtest.h>

#include <optional>

struct NumberCase {
    const char* text;
    std::optional<int> value; // nullopt: not a number
};

TEST(StrConv, ReadsNumberFieldsLikeTheLenientAndStrictConversions)
{
    // Accepted: leading spaces, one sign before decimal digits, and hex after $, x, X or 0x.
    // Rejected: trailing spaces or a tab, a sign before hex, empty prefixes, and anything outside
    // the int range.
    const NumberCase cases[] = {
        {"128", 128}, {"  42", 42}, {"+7", 7}, {"-3", -3}, {"0", 0}, {"007", 7},
        {"$1F", 31}, {"x10", 16}, {"X10", 16}, {"0x7fffffff", 2147483647}, {"0XfF", 255},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"", std::nullopt}, {"   ", std::nullopt}, {"12 ", std::nullopt}, {"1a", std::nullopt},
        {"abc", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt}, {"0x", std::nullopt},
        {"-$10", std::nullopt}, {"+0x10", std::nullopt}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"$80000000", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"1.5", std::nullopt}, {"\t1", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A non-number must give the default, -99, which no case parses to.
        EXPECT_EQ(StrToIntDef(c.text, -99), c.value.value_or(-99));
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                // The strict conversion's message quotes the text exactly as it was given.
                EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' は整数ではありません");
            }
        }
    }
}

TEST(StrConv, FormatsReadoutsRightAligned)
{
    EXPECT_EQ(FormatInt("世代:%6d ", 0), "世代:     0 ");
    EXPECT_EQ(FormatInt("世代:%6d ", 10), "世代:    10 ");
    EXPECT_EQ(FormatInt("生存:%6d ", 1234567), "生存:1234567 ");
    EXPECT_EQ(IntToStr(-12), "-12");
}
