#pragma once
// A one-pixel outline around a colour swatch, in a colour halfway between the
// window's background and its text, so a swatch of the background's own
// colour (black in a dark palette, white in a light one) stays visible. It
// follows the swatch's place and size and takes no mouse input.
#include <QWidget>

class TSwatchFrame : public QWidget {
public:
    explicit TSwatchFrame(QWidget* swatch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QWidget* swatch_;
};
