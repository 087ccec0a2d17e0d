// Where a window opened from the main window goes: beside it, never over it
// where the screen has room.
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, BesideTheMainWindowWhereTheScreenAllows)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize wanted(600, 400), least(300, 200);
    struct Case { const char* name; QRect main; QRect placed; };
    // The expected order is right, then left, then below, then above, with the window sharing the
    // main window's top or left edge; a side narrower than wanted but at least 300 wide shrinks it
    // (1920 - 1550 = 370).
    const Case cases[] = {
        {"right, top edges level", QRect(100, 50, 800, 600), QRect(900, 50, 600, 400)},
        {"left when the right is short", QRect(1000, 50, 800, 600), QRect(400, 50, 600, 400)},
        {"a narrow side shrinks the window", QRect(300, 50, 1250, 1000), QRect(1550, 50, 370, 400)},
        {"below when neither side has room", QRect(0, 0, 1920, 500), QRect(0, 500, 600, 400)},
        {"above when only the top has room", QRect(0, 600, 1920, 480), QRect(0, 200, 600, 400)},
        {"kept on the screen", QRect(100, 900, 800, 100), QRect(900, 680, 600, 400)},
        {"a second screen's coordinates", QRect(2000, 100, 800, 600), QRect(2800, 100, 600, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A main window at x 1920 or more lies on a second screen to the right, so that screen
        // bounds the placement.
        const QRect on = c.main.left() >= 1920 ? QRect(1920, 0, 1920, 1080) : screen;
        const QRect placed = BesideRect(wanted, least, c.main, on);
        EXPECT_EQ(placed, c.placed) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_FALSE(placed.intersects(c.main));
        EXPECT_TRUE(on.contains(placed));
    }
}

TEST(WindowPlacement, AFullScreenMainWindowIsCoveredAsLittleAsPossible)
{
    const QRect screen(0, 0, 1024, 768);
    // Below the main window only 768 - 740 = 28 rows are free, less than the least height of 200,
    // so the window is expected to overlap it by as few rows as it can.
    const QRect placed = BesideRect(QSize(600, 400), QSize(300, 200), QRect(0, 0, 1024, 740), screen);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_EQ(placed.size(), QSize(600, 200)) << "at its least height, in the strip left below";
    EXPECT_EQ(placed.bottom(), screen.bottom());
}
