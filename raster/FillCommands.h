#pragma once
// Clear and the two random fills of the active area; each makes a new
// picture, so the generation counts from 0 again. Built by the main window
// with the controls and the editor-state fields these commands may touch.
#include "platform/Image.h"
#include "raster/Color.h"
#include "raster/GenerationCounter.h"
#include "raster/Random.h"

struct FillControls {
    TImage* Image1;
    GenerationCounter& Generation;
    const TColor& PenColor;
    const TColor& BackColor;
    const int& nStretch;
};

class FillCommands : private FillControls {
public:
    explicit FillCommands(const FillControls& controls) : FillControls(controls) {}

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
