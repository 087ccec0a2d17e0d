/*
 * Reads integer fields into optional, defaulted or throwing results, and formats integers back to
 * text; ParseInt does the reading that StrToIntDef and StrToInt share.
 */
#include "base/StrConv.h"

#include "base/Exception.h"

#include <cstdint>
#include <cstdio>

namespace {

int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    // A digit at or above the base gives -1, the same as any other character.
    return v < base ? v : -1;
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    bool sign = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        sign = true;
        ++i;
    }
    int base = 10;
    // Hex prefixes are looked for only when there is no sign, so "-$10" fails at the '$'.
    if (!sign && i < text.size()) {
        if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
            base = 16;
            ++i;
        } else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
    }
    // Nothing left after the blanks, sign or prefix means there is no number.
    if (i >= text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        int d = DigitValue(text[i], base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        // Stopping at 2147483648 keeps the 64-bit sum from overflowing and still lets
        // "-2147483648" through; the positive form is refused below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int>(value);
}

int StrToIntDef(std::string_view text, int fallback)
{
    return ParseInt(text).value_or(fallback);
}

int StrToInt(std::string_view text)
{
    if (auto v = ParseInt(text)) return *v;
    throw EConvertError(FormatMessage(Messages::NotAnInteger, std::string(text)));
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

std::string FormatInt(const char* format, int value)
{
    char buffer[128];
    // snprintf cuts off output longer than 127 bytes.
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}
