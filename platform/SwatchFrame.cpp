/*
 * Keeps a sibling widget one pixel larger than a swatch on each side, stacked just below it, and
 * draws a ring along its edge. An event filter on the swatch reruns the placement on each move,
 * resize, show or hide.
 */
#include "platform/SwatchFrame.h"

#include <QEvent>
#include <QPainter>

TSwatchFrame::TSwatchFrame(QWidget* swatch) : QWidget(swatch->parentWidget()), swatch_(swatch)
{
    setObjectName(swatch->objectName() + "Frame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    swatch_->installEventFilter(this);
    Follow();
}

void TSwatchFrame::Follow()
{
    setGeometry(swatch_->geometry().adjusted(-1, -1, 1, 1));
    setVisible(!swatch_->isHidden());
    stackUnder(swatch_);
}

bool TSwatchFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == swatch_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: Follow(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSwatchFrame::paintEvent(QPaintEvent*)
{
    const QColor back = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    // Each channel is the average of the two, so for example 0 and 255 give 127.
    const QColor line((back.red() + text.red()) / 2, (back.green() + text.green()) / 2, (back.blue() + text.blue()) / 2);
    QPainter painter(this);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    // The rect is shrunk by one so that the right and bottom lines land on the last pixels inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
