#pragma once
// Where a window opened from the main window goes the first time it is shown:
// beside the main window, on its screen, never over it where the screen has
// room. The help window and the population chart use it.
#include <QRect>
#include <QSize>

class QWidget;

// The outer rectangle for a window that would like `wanted` and needs at least
// `minimum` (frames included), beside `mainFrame` within `screen`: right of
// it, left, below or above, whichever covers the least of the main window and
// then leaves the window largest; a side narrower than `wanted` shrinks the
// window down to `minimum`. Where no side has room, the window covers as
// little of the main window as it can.
QRect BesideRect(QSize wanted, QSize minimum, QRect mainFrame, QRect screen);

// Places the top-level `window` by BesideRect, its frame taken to be like the
// main window's. Nothing happens without a main window.
void PlaceBeside(QWidget* window, const QWidget* mainWindow);
