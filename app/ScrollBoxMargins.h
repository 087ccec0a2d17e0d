#pragma once
// The drawing area's distances to the window's outer edges (frame and caption
// included): taken once at start, kept at every resize.
class QWidget;
class QSize;

struct ScrollBoxMargins {
    int MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;

    void Take(const QWidget& window, const QWidget& scrollBox);
    // The drawing area's size in a window of this outer size: never negative,
    // even where the frame lets the window be smaller than the margins.
    QSize Fit(QSize outer) const;
};
