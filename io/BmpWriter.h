#pragma once
// Writes the whole picture as an uncompressed 24-bit bottom-up BMP.
#include "io/SafeFile.h"
#include "raster/Raster.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> EncodeBmp(const Raster& picture);

// The same bytes into a sink, in blocks (no copy of the whole picture).
void WriteBmp(const Raster& picture, FileSink& file);

// Through WriteFileSafely (io/SafeFile.h): a failed write leaves an ordinary
// file as it was, links are followed, devices are written in place.
// EFCreateError ("ファイル %s を作成できません") or EWriteError ("ストリームへの書き込みエラー").
void SaveBmpFile(const Raster& picture, const std::string& path);
