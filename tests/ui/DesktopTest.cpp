// The program shows the icon of its desktop entry, taken from the icon files beside it.
#include "platform/Application.h"

#include <QGuiApplication>
#include <QIcon>

#include <gtest/gtest.h>

TEST(DesktopTest, WindowIconComesFromTheIconFilesAndMatchesTheDesktopEntry)
{
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
    EXPECT_GT(icon.pixmap(48, 48).toImage().pixelColor(20, 20).red(), 200) << "a cell of the red glider";
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.pixolen.Pixolen");
}
