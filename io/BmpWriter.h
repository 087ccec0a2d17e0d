#pragma once
// Writes the whole picture as an uncompressed 24-bit bottom-up BMP.
#include "io/SafeFile.h"
#include "base/Exception.h"
#include "raster/Raster.h"

#include <cstdint>
#include <string>
#include <vector>

// The file's size field has 32 bits: a picture whose file would be larger
// (54 + padded rows) cannot be written as BMP.
std::uint64_t BmpFileBytes(int width, int height);
bool FitsInBmp(int width, int height);

// Thrown by the writers below for such a picture, before a byte is written.
class EBmpTooLarge : public Exception {
public:
    EBmpTooLarge() : Exception("picture too large for BMP") {}
};

std::vector<std::uint8_t> EncodeBmp(const Raster& picture);

// The same bytes into a sink, in blocks (no copy of the whole picture).
void WriteBmp(const Raster& picture, FileSink& file);

// Through WriteFileSafely (io/SafeFile.h): a failed write leaves an ordinary
// file as it was, links are followed, devices are written in place.
// EFCreateError ("ファイル %s を作成できません") or EWriteError ("ストリームへの書き込みエラー").
void SaveBmpFile(const Raster& picture, const std::string& path);
