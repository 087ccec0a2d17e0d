// Copy and Paste through the system clipboard, and the screen capture.
#include "io/ClipboardCommands.h"

#include "platform/Clipboard.h"
#include "platform/Screen.h"

#include <QLineEdit>

#include <utility>

void ClipboardCommands::ImageCopyExecute()
{
    // The whole Raster, not only the active area.
    PutPictureOnClipboard(Picture());
}

bool ClipboardCommands::ImagePasteExecute()
{
    std::optional<Raster> pasted = PictureFromClipboard();
    if (!pasted) return false; // no image there: nothing changes, silently
    const int width = pasted->Width(), height = pasted->Height();
    ReplacePicture(std::move(*pasted));
    // Pixel counts, not cells: the pasted picture is not scaled to nStretch.
    Edit6->setText(QString::number(width));
    Edit7->setText(QString::number(height));
    SetAreaSize(width, height);
    return true;
}

void ClipboardCommands::ImageHCExecute()
{
    const Raster screen = GrabPrimaryScreen();
    Picture().CopyRect(0, 0, screen, Rect{0, 0, screen.Width(), screen.Height()});
    // Shown at once rather than at the next repaint that happens to come.
    Image1->update();
}
