// The palette strip: built once at start, read by pointer presses and moves.
#include "tools/PaletteCommands.h"

#include "tools/PaletteStrip.h"
#include "tools/Readouts.h"
#include "tools/Swatches.h"

#include <utility>

void PaletteCommands::DrawPalette()
{
    pallete->SetPicture(BuildPaletteStrip());
}

void PaletteCommands::palleteMouseDown(MouseButton, ShiftState, int x, int y)
{
    const Raster& strip = std::as_const(*pallete).Picture();
    if (!strip.Contains(x, y)) return;
    PenColor = strip.Pixel(x, y);
    RedrawPenSwatch(*penimage, PenSize, PenColor, AfterStripPress);
    StatusBar1->SetPanelText(2, RgbTextAt(strip, x, y));
}

void PaletteCommands::palleteMouseMove(ShiftState shift, int x, int y)
{
    // A drag that left the strip keeps sending moves; those are ignored.
    const Raster& strip = std::as_const(*pallete).Picture();
    const auto readout = StripReadout(strip, x, y);
    if (!readout) return;
    StatusBar1->SetPanelText(2, readout->Rgb);
    StatusBar1->SetPanelText(3, readout->Name);
    if (!shift.Left) return;
    PenColor = strip.Pixel(x, y);
    RedrawPenSwatch(*penimage, PenSize, PenColor, AfterStripDrag);
}
