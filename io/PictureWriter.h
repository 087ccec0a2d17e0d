#pragma once
// Saves the whole picture in the format its file name asks for: PNG for a name
// ending in ".png" (any case), BMP for every other name.
#include "io/SafeFile.h"
#include "raster/Raster.h"

#include <string>

enum class PictureFormat { Bmp, Png };

PictureFormat FormatForName(const std::string& name);

// The file's bytes in that format into a sink.
void WritePictureBytes(const Raster& picture, PictureFormat format, FileSink& file);

// Through WriteFileSafely: EFCreateError ("ファイル %s を作成できません") or
// EWriteError ("ストリームへの書き込みエラー"), an ordinary file kept as it was.
void SavePictureFile(const Raster& picture, const std::string& path);
