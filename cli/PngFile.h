#pragma once
// Saves a picture as an 8-bit RGB PNG through libpng; CommandError "path: reason".
#include "raster/Raster.h"

#include <string>

void SavePngFile(const Raster& picture, const std::string& path);
