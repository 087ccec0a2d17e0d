#pragma once
// Copy and Paste through the system clipboard, and the screen capture. Built
// by the main window with the controls these commands may touch.
#include "platform/Image.h"

#include <functional>

class QLineEdit;

struct ClipboardControls {
    TImage* Image1;
    QLineEdit *Edit6, *Edit7;
    // Puts a pasted picture in place of the Raster (through the undo history,
    // which keeps the old one by move).
    std::function<void(Raster)> ReplacePicture;
};

class ClipboardCommands : private ClipboardControls {
public:
    explicit ClipboardCommands(const ClipboardControls& controls) : ClipboardControls(controls) {}

    void ImageCopyExecute();
    bool ImagePasteExecute(); // true when the clipboard's picture replaced the Raster
    void ImageHCExecute();

private:
    Raster& Picture() { return Image1->Picture(); }
    void SetAreaSize(int width, int height) { Image1->resize(width, height); }
};
