// The error report's message text: the full stop rule.
#include "platform/Application.h"

#include <gtest/gtest.h>

TEST(ErrorReport, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    // The last character decides: the Japanese endings and "x" sort after the full stop and get
    // one, while "." itself and "-", which sorts before it, get none.
    EXPECT_EQ(TApplication::ErrorText("ビットマップイメージが不正です"), "ビットマップイメージが不正です.");
    EXPECT_EQ(TApplication::ErrorText("'' は整数ではありません"), "'' は整数ではありません.");
    EXPECT_EQ(TApplication::ErrorText("done."), "done.");
    EXPECT_EQ(TApplication::ErrorText("error -"), "error -");
    EXPECT_EQ(TApplication::ErrorText("x"), "x.");
    EXPECT_EQ(TApplication::ErrorText(""), "");
}
