#pragma once
// Writes a picture as binary PPM (P6), through the same safe writer as the BMP
// files: the old file is replaced only when the whole new one is written.
#include "io/SafeFile.h"
#include "raster/Raster.h"

#include <string>

// The P6 header and the rows, red, green, blue, into a sink.
void WritePpm(const Raster& picture, FileSink& file);

// EFCreateError ("ファイル %s を作成できません") or EWriteError ("ストリームへの書き込みエラー").
void SavePpmFile(const Raster& picture, const std::string& path);
