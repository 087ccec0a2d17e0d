#pragma once
// Writes the whole picture as an 8-bit RGB PNG through libpng.
#include "io/SafeFile.h"
#include "raster/Raster.h"

#include <string>

// The file's bytes into a sink, row by row; a sink's error goes on to the
// caller, and anything libpng refuses is EWriteError ("ストリームへの書き込みエラー").
void WritePng(const Raster& picture, FileSink& file);

// Through WriteFileSafely, as SaveBmpFile.
void SavePngFile(const Raster& picture, const std::string& path);
