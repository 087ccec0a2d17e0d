#pragma once
// Reads PNG files through libpng into a 24-bit picture: 1 to 16 bits, grey,
// grey with alpha, palette (with tRNS), RGB and RGBA, plain or interlaced.
// Alpha is laid over black. As with BMP only the kept top-left part is held:
// every row is decoded and checked, those outside the part are dropped.
#include "io/BmpReader.h"
#include "io/BmpSource.h"

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t PngSignatureSize = 8;

// True when the bytes begin with the 8-byte PNG signature.
bool IsPngSignature(std::span<const std::uint8_t> firstBytes);

// Decodes the PNG that `source` holds from its first byte. Errors as the BMP
// reader's: EReadError ("ストリームからの読み込みエラー") for a file that ends
// early, wherever the cut falls; EInvalidGraphic ("ビットマップイメージが不正です")
// for anything libpng finds wrong; EPictureTooLarge when a row does not fit in memory.
BmpPart DecodePngPart(BmpSource& source, const BmpKeep& keep);
