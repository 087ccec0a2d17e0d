#pragma once
// Opens a picture file by what it holds, not by its name: a file that begins
// with the PNG signature is read as PNG, every other file as BMP, with the
// BMP reader's errors (io/BmpReader.h) for both.
#include "io/BmpReader.h"

#include <cstdint>
#include <span>
#include <string>

// A whole picture from memory (standard input of the tools).
Raster DecodePicture(std::span<const std::uint8_t> file);

// A whole picture from a file (UTF-8 path), for the command-line tools.
Raster LoadPictureFile(const std::string& path);

// The top-left part that `keep` asks for, with the size of the whole picture;
// only that part is held (see LoadBmpFilePart).
BmpPart LoadPictureFilePart(const std::string& path, const BmpKeep& keep);

// The same from memory, for tests.
BmpPart DecodePicturePart(std::span<const std::uint8_t> file, int maxWidth, int maxHeight);
