#pragma once
// Clear and the two random fills of the active area, and the generation
// read-out they reset. Built by the main window with the controls and the
// editor-state fields these commands may touch.
#include "platform/Image.h"
#include "platform/StatusBar.h"
#include "raster/Color.h"
#include "raster/Random.h"

struct FillControls {
    TImage* Image1;
    TStatusBar* StatusBar2;
    int& Generation;
    const TColor& PenColor;
    const TColor& BackColor;
    const int& nStretch;
};

class FillCommands : private FillControls {
public:
    explicit FillCommands(const FillControls& controls) : FillControls(controls) {}

    void ShowGenerationText();
    void ImageClearExecute();
    void ImageRandomExecute();
    void ImageCRandomExecute();

private:
    Raster& Picture() { return Image1->Picture(); }
    int AreaWidth() const { return Image1->width(); }
    int AreaHeight() const { return Image1->height(); }

    // The run-time library's pseudo-random generator: fixed state at start.
    RandomGenerator Random;
};
