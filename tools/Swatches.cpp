/*
 * Draws the pen and background swatches into their image controls, making each swatch's picture on
 * first use and reusing it after that. RedrawPenSwatch may resize the control to the pen size,
 * clamped to a size the toolkit accepts, then fills an optional black square and the pen's square
 * in the kept picture. FillBackSwatch fills the whole picture with one colour.
 */
#include "tools/Swatches.h"

#include "tools/PenStamp.h"

#include <algorithm>
#include <utility>

namespace {

Raster& PictureOf(TImage& swatch, int width, int height)
{
    // A zero-width picture means none has been made yet; after that the picture keeps its first
    // size whatever size the control takes.
    if (std::as_const(swatch).Picture().Width() == 0) swatch.SetPicture(Raster(width, height));
    return swatch.Picture();
}

} // namespace

void RedrawPenSwatch(TImage& swatch, int penSize, TColor penColor, PenSwatchRedraw how)
{
    const long long side = penSize;
    if (how.Size != SwatchSize::Kept) {
        // Pen sizes are typed freely; keep the control within what the toolkit can size.
        const long long shown = how.Size == SwatchSize::PenPlusOne ? side + 1 : side;
        // Clamped in long long, so a pen size of INT_MAX plus one cannot overflow, and negative
        // sizes become 0.
        const int s = int(std::clamp<long long>(shown, 0, QWIDGETSIZE_MAX));
        swatch.resize(s, s);
    }
    Raster& picture = PictureOf(swatch, 25, 26);
    // The square one pixel larger is drawn first, so after the pen's square only a one-pixel edge
    // to its right and below stays black.
    if (how.BlackEdge) picture.FillRect(SquareIn(picture, side + 1), clBlack);
    picture.FillRect(SquareIn(picture, side), penColor);
    swatch.update();
}

void FillBackSwatch(TImage& swatch, TColor color)
{
    Raster& picture = PictureOf(swatch, 25, 25);
    picture.FillRect({0, 0, picture.Width(), picture.Height()}, color);
    swatch.update();
}
