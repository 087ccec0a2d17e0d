#include "raster/Fills.h"

#include <algorithm>

namespace {

// Only cells that touch the picture are visited: one wholly outside it takes
// no draw, so an area typed far larger than the picture costs no more than the
// picture's own cells, and the pattern inside is the same as for an area that
// ends at the picture's edge.
template <class PaintCell>
void ForEachCell(const Raster& picture, int W, int H, int cellSize, PaintCell paint)
{
    if (cellSize < 1) return; // a cell size below 1 has no cells (and would never advance)
    const long long width = std::min(W, picture.Width()), height = std::min(H, picture.Height());
    for (long long y = 0; y < height; y += cellSize)
        for (long long x = 0; x < width; x += cellSize) paint(int(x), int(y));
}

} // namespace

void FillClear(Raster& picture, int W, int H, TColor back)
{
    picture.FillRect({0, 0, W, H}, back);
}

void FillRandom(Raster& picture, int W, int H, int cellSize, TColor pen, TColor back, RandomGenerator& random)
{
    FillClear(picture, W, H, back);
    ForEachCell(picture, W, H, cellSize, [&](int x, int y) {
        if (random.Next() % 100 < 50) picture.FillRect({x, y, x + cellSize, y + cellSize}, pen);
    });
}

void FillColorRandom(Raster& picture, int W, int H, int cellSize, TColor back, RandomGenerator& random,
                     std::uint32_t seed)
{
    FillClear(picture, W, H, back);
    random.Seed(seed);
    ForEachCell(picture, W, H, cellSize, [&](int x, int y) {
        if (random.Next() % 100 >= 50) return;
        const int red = random.Next() % 256;
        const int green = random.Next() % 256;
        const int blue = random.Next() % 256;
        picture.FillRect({x, y, x + cellSize, y + cellSize}, RGB(red, green, blue));
    });
}
