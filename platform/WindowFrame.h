#pragma once
// A top-level window placed by its outer geometry, frame and caption included.
// The window system tells the frame's size only once it has decorated the
// window, so the client size is corrected when the frame becomes known.
#include <QRect>
#include <QSize>

class QWidget;

void PlaceByOuterGeometry(QWidget* window, QRect outer);

// The window's size with its frame (its own size while the frame is unknown).
QSize OuterSize(const QWidget* window);
