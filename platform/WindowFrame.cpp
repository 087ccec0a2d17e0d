#include "platform/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Asks for the outer position (move() places the frame) and, until the frame
// is known, for the outer size as the client size; once the window system
// tells the frame, the client gives up the frame's share, once.
class OuterPlacement : public QObject {
public:
    OuterPlacement(QWidget* window, QRect outer) : QObject(window), window_(window)
    {
        window_->resize(outer.size());
        window_->move(outer.topLeft());
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate: Apply(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        const QMargins frame = FrameOf(window_);
        if (frame.isNull()) return;
        window_->removeEventFilter(this);
        deleteLater();
        if (window_->windowState() == Qt::WindowNoState) window_->resize(window_->size().shrunkBy(frame));
    }

    QWidget* window_;
};

} // namespace

void PlaceByOuterGeometry(QWidget* window, QRect outer)
{
    new OuterPlacement(window, outer);
}

QSize OuterSize(const QWidget* window)
{
    return window->size().grownBy(FrameOf(window));
}
