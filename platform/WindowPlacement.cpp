/*
 * Chooses where a secondary window goes beside the main window and hands that outer rectangle to
 * the outer-geometry placement. BesideRect builds one candidate on each side of the main frame and
 * pulls each onto the screen. It keeps the candidate that overlaps the main window least, then the
 * largest. PlaceBeside gathers the frame margins, sizes and available screen area it needs.
 */
#include "platform/WindowPlacement.h"

#include "platform/WindowFrame.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

long long Area(QRect r) { return r.isEmpty() ? 0 : (long long)r.width() * r.height(); }

// Moves `r` into `screen` as far as it fits (its top-left stays inside).
QRect KeptOn(QRect r, QRect screen)
{
    // screen.right() + 1 - width is the last left edge that still fits, and the outer max wins
    // when the rect is wider than the screen. For example, screen 0..1919, width 500 and left 1700
    // give 1420.
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
    r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
    return r;
}

} // namespace

QRect BesideRect(QSize wanted, QSize minimum, QRect mainFrame, QRect screen)
{
    // Bounding both sizes by the screen first means no candidate is wider or taller than the
    // screen.
    minimum = minimum.boundedTo(screen.size());
    wanted = wanted.expandedTo(minimum).boundedTo(screen.size());
    const int roomRight = screen.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - screen.left();
    const int roomBelow = screen.bottom() - mainFrame.bottom();
    const int roomAbove = mainFrame.top() - screen.top();
    // A side with little or even negative room still gets the minimum size; KeptOn may then push
    // that candidate back over the main window.
    auto across = [](int want, int room, int least) { return std::max(least, std::min(want, room)); };

    QRect candidates[4];
    const int wRight = across(wanted.width(), roomRight, minimum.width());
    const int wLeft = across(wanted.width(), roomLeft, minimum.width());
    const int hBelow = across(wanted.height(), roomBelow, minimum.height());
    const int hAbove = across(wanted.height(), roomAbove, minimum.height());
    candidates[0] = QRect(mainFrame.right() + 1, mainFrame.top(), wRight, wanted.height());
    candidates[1] = QRect(mainFrame.left() - wLeft, mainFrame.top(), wLeft, wanted.height());
    candidates[2] = QRect(mainFrame.left(), mainFrame.bottom() + 1, wanted.width(), hBelow);
    candidates[3] = QRect(mainFrame.left(), mainFrame.top() - hAbove, wanted.width(), hAbove);

    QRect best;
    long long bestCover = 0, bestArea = 0;
    for (QRect candidate : candidates) {
        candidate = KeptOn(candidate, screen);
        const long long cover = Area(candidate.intersected(mainFrame)), area = Area(candidate);
        // Ties in overlap go to the larger area. On a full tie the earlier side wins, in the order
        // right, left, below, above.
        if (best.isNull() || cover < bestCover || (cover == bestCover && area > bestArea)) {
            best = candidate;
            bestCover = cover;
            bestArea = area;
        }
    }
    return best;
}

void PlaceBeside(QWidget* window, const QWidget* mainWindow)
{
    if (mainWindow == nullptr || window == nullptr) return;
    const QScreen* screen = mainWindow->screen();
    if (screen == nullptr) return;
    // Decorated like the main window, once the window manager has framed it.
    const QWindow* handle = mainWindow->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QSize wanted = window->size().grownBy(frame);
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(frame);
    PlaceByOuterGeometry(window, BesideRect(wanted, minimum, mainWindow->frameGeometry(), screen->availableGeometry()));
}
