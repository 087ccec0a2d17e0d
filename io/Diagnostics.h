#pragma once
// The palette row dump and the key message. Built by the main window with the
// controls these commands may touch.
#include "platform/Image.h"

class QString;

struct DiagnosticsControls {
    TImage *Image1, *pallete;
};

class Diagnostics : private DiagnosticsControls {
public:
    explicit Diagnostics(const DiagnosticsControls& controls) : DiagnosticsControls(controls) {}

    void PaletteDumpExecute();
    void FormKeyPress(const QString& key);

private:
    Raster& Picture() { return Image1->Picture(); }
    int AreaWidth() const { return Image1->width(); }
    int AreaHeight() const { return Image1->height(); }
};
