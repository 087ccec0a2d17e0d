#pragma once
// Writes the whole picture as an uncompressed 24-bit bottom-up BMP.
#include "raster/Raster.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> EncodeBmp(const Raster& picture);

// Through WriteFileSafely (io/SafeFile.h): a failed write leaves an ordinary
// file as it was, links are followed, devices are written in place.
// EFCreateError ("ファイル %s を作成できません") or EWriteError ("ストリームへの書き込みエラー").
void SaveBmpFile(const Raster& picture, const std::string& path);
