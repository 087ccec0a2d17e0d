#pragma once
// Copy and Paste through the system clipboard, and the screen capture. Built
// by the main window with the controls these commands may touch.
#include "platform/Image.h"

class QLineEdit;

struct ClipboardControls {
    TImage* Image1;
    QLineEdit *Edit6, *Edit7;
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
