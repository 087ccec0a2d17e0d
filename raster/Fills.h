#pragma once
// The whole-area fills. Cells are squares of cellSize pixels tiled from
// (0, 0); rows of cells from the top, cells from the left, while x < W and
// y < H. Cells wholly outside the picture take no draw.
#include "raster/Random.h"
#include "raster/Raster.h"

#include <cstdint>

void FillClear(Raster& picture, int W, int H, TColor back);
// Each cell becomes `pen` when a draw mod 100 is below 50; one draw per cell.
void FillRandom(Raster& picture, int W, int H, int cellSize, TColor pen, TColor back, RandomGenerator& random);
// Seeds with `seed`; a chosen cell takes three more draws for red, green, blue.
void FillColorRandom(Raster& picture, int W, int H, int cellSize, TColor back, RandomGenerator& random,
                     std::uint32_t seed);
