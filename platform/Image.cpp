#include "platform/Image.h"

#include "base/BandWorker.h"
#include "platform/Application.h"
#include "platform/RasterImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

MouseButton ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

ShiftState ShiftOf(const QMouseEvent* event)
{
    return {bool(event->buttons() & Qt::LeftButton)};
}

// The pixel under the pointer: positions come in fractions at scales above 1
// and left of or above the control, so they are floored, never rounded.
QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

// Qt holds the pointer for the control on a press of any button; only a
// press of the left button does here, so with another button held the
// events from outside the control are not ours.
bool OutsideWithoutLeftButton(const QWidget* control, const QMouseEvent* event, QPoint at)
{
    return !control->rect().contains(at) && !(event->buttons() & Qt::LeftButton) &&
           event->button() != Qt::LeftButton;
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

Raster& TImage::Picture()
{
    if (picture_.Width() == 0) picture_ = Raster(width(), height());
    return picture_;
}

void TImage::SetPicture(Raster picture)
{
    picture_ = std::move(picture);
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    const QRect shown = exposed.intersected(QRect(0, 0, picture_.Width(), picture_.Height()));
    // The background only where the picture does not reach: right of it and below it.
    if (shown.isEmpty()) {
        painter.fillRect(exposed, palette().window());
        return;
    }
    if (exposed.right() > shown.right())
        painter.fillRect(QRect(QPoint(shown.right() + 1, exposed.top()), exposed.bottomRight()), palette().window());
    if (exposed.bottom() > shown.bottom())
        painter.fillRect(QRect(QPoint(exposed.left(), shown.bottom() + 1), QPoint(shown.right(), exposed.bottom())),
                         palette().window());
    if (PaintIntoSurface(painter, shown)) return;
    // Converted here, in the surface's own form, Qt copies it row by row
    // instead of converting it on its worker threads at every repaint.
    ConvertPartToRgb32(picture_, shown, shown_);
    if (shown_.isNull()) return;
    painter.drawImage(shown.topLeft(), shown_, QRect(QPoint(0, 0), shown.size()));
}

// When the painter writes straight into the window's 32-bit surface at the
// surface's own scale, the picture is converted right into it, inside the area
// Qt paints: one pass over the pixels instead of a conversion and a copy,
// which is most of a repaint of a large window during a run.
bool TImage::PaintIntoSurface(QPainter& painter, QRect shown)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return false;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return false;
    auto& surface = *static_cast<QImage*>(device);
    const QImage::Format format = surface.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (surface.devicePixelRatio() != 1.0) return false;
    const QTransform toSurface = painter.deviceTransform();
    if (toSurface.type() > QTransform::TxTranslate) return false;
    const QPoint offset(int(toSurface.dx()), int(toSurface.dy()));
    if (offset.x() != toSurface.dx() || offset.y() != toSurface.dy()) return false;
    // Qt gives the area to paint as the engine's clip, in the surface's pixels;
    // without one it is not known where the control may write.
    const QRegion allowed = engine->systemClip();
    if (allowed.isEmpty()) return false;
    const QRegion target = allowed.intersected(shown.translated(offset)).intersected(surface.rect());
    for (const QRect& r : target) {
        if (!converter_ && qint64(r.width()) * r.height() >= SharedConversionPixels)
            converter_ = std::make_unique<BandWorker>();
        ConvertPartInto(picture_, r.translated(-offset), surface, r.topLeft(), converter_.get());
    }
    return true;
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    if (OnMouseDown) Dispatch([&] { OnMouseDown(ButtonOf(event), ShiftOf(event), p.x(), p.y()); });
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    if (OutsideWithoutLeftButton(this, event, p)) return;
    if (OnMouseMove) Dispatch([&] { OnMouseMove(ShiftOf(event), p.x(), p.y()); });
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    if (OutsideWithoutLeftButton(this, event, p)) return;
    if (OnMouseUp) Dispatch([&] { OnMouseUp(ButtonOf(event), ShiftOf(event), p.x(), p.y()); });
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button double-clicks; another button's second press is a press.
    if (OnDblClick && event->button() == Qt::LeftButton) {
        Dispatch([&] { OnDblClick(); });
        return;
    }
    mousePressEvent(event);
}
