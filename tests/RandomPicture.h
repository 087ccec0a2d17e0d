#pragma once
// A picture of random bytes, the same for the same seed.
#include "raster/Raster.h"

#include <random>

inline Raster RandomPicture(int width, int height, unsigned seed)
{
    Raster picture(width, height);
    picture.MarkTouched({0, 0, width, height});
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = std::uint8_t(random());
    return picture;
}
