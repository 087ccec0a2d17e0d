#pragma once
// A toggle button of a group (the background colour buttons). It is no tab
// stop, and its pressed state is drawn in the palette's selection colours, so
// it stands out in a light or a dark palette alike.
#include <QToolButton>

class TSpeedButton : public QToolButton {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
