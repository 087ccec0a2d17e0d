#pragma once
// The pen and background swatches. The pen swatch's picture is 25 by 26
// pixels, made at its first drawing and kept: each fill overwrites only its
// own square, and the control is resized apart from the picture (where it is
// larger, the excess shows no picture).
#include "platform/Image.h"

// How each redraw of the pen swatch differs: whether the control is resized
// (to the pen size plus one, or to the pen size) and whether a black line is
// drawn below and right of the pen's square first. The pen's square
// (0, 0)-(size, size) is always filled with its colour.
enum class SwatchSize { Kept, PenPlusOne, Pen };
struct PenSwatchRedraw {
    SwatchSize Size;
    bool BlackEdge;
};
inline constexpr PenSwatchRedraw AtStart{SwatchSize::Kept, true};
inline constexpr PenSwatchRedraw AfterPenSize{SwatchSize::PenPlusOne, true};
inline constexpr PenSwatchRedraw AfterStripPress{SwatchSize::PenPlusOne, false};
inline constexpr PenSwatchRedraw AfterStripDrag{SwatchSize::Kept, false};
inline constexpr PenSwatchRedraw AfterColorDialog{SwatchSize::Pen, false};

void RedrawPenSwatch(TImage& swatch, int penSize, TColor penColor, PenSwatchRedraw how);
void FillBackSwatch(TImage& swatch, TColor color); // the whole 25 by 25 picture
