#include "platform/Clipboard.h"

#include "base/Exception.h"
#include "platform/RasterImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <new>
#include <stdexcept>

namespace {

[[noreturn]] void CannotOpen()
{
    throw EClipboardException(Messages::CannotOpenClipboard);
}

QClipboard& OpenClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard(); // null without a GUI application
    if (clipboard == nullptr) CannotOpen();
    return *clipboard;
}

} // namespace

void PutPictureOnClipboard(const Raster& picture)
{
    QClipboard& clipboard = OpenClipboard();
    const QImage image = ImageFromRaster(picture);
    if (image.isNull()) CannotOpen();
    auto* data = new QMimeData; // the clipboard takes ownership
    data->setImageData(image);
    clipboard.setMimeData(data);
    // A platform that could not take ownership does not give our data back.
    const QMimeData* now = clipboard.mimeData();
    if (now == nullptr || !now->hasImage()) CannotOpen();
}

std::optional<Raster> PictureFromClipboard()
{
    const QMimeData* data = OpenClipboard().mimeData();
    if (data == nullptr || !data->hasImage()) return std::nullopt; // null: an empty clipboard
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return std::nullopt; // an image no one could decode
    // An image too large to hold in 24 bits is refused out loud, as a
    // clipboard we cannot use.
    try {
        Raster picture = RasterFromImage(image);
        if (picture.Width() == 0) CannotOpen();
        return picture;
    } catch (const std::bad_alloc&) {
        CannotOpen();
    } catch (const std::length_error&) {
        CannotOpen();
    }
}
