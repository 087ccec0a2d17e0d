#pragma once
// Writes a picture as an 8-bit RGB PNG through libpng, into a sink (the safe
// writer's); the sink's errors go on to the caller.
#include "io/SafeFile.h"
#include "raster/Raster.h"

void WritePng(const Raster& picture, FileSink& file);
