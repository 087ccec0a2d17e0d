#pragma once
// The palette strip: built once at start, read by pointer presses and moves.
// Built by the main window with the controls and the editor-state fields
// these commands may touch.
#include "platform/Image.h"
#include "platform/StatusBar.h"
#include "raster/Color.h"

struct PaletteControls {
    TImage *pallete, *penimage;
    TStatusBar* StatusBar1;
    TColor& PenColor;
    const int& PenSize;
};

class PaletteCommands : private PaletteControls {
public:
    explicit PaletteCommands(const PaletteControls& controls) : PaletteControls(controls) {}

    void DrawPalette();
    void palleteMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void palleteMouseMove(ShiftState shift, int x, int y);
};
