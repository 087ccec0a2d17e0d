#pragma once
// Reads the common BMP forms into a 24-bit picture. Errors carry the message
// the user sees; nothing the file says can make the reader leave its buffers.
#include "base/Exception.h"
#include "raster/Raster.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>

// Throws EInvalidGraphic ("ビットマップイメージが不正です") for a header wrong
// in itself: a file that is not "BM", planes other than 1, an unknown header
// size, bit count or compression, width <= 0, height 0 or -2^31, or more
// pixel bytes than the ceiling. Throws EReadError ("ストリームからの読み込みエラー") for a
// file (even an empty one) that ends inside its headers, bit masks, colour
// table or pixel data, wherever the cut falls.
// Masked channels are scaled to 0..255 with rounding; RLE rules: BmpPixels.h.
Raster DecodeBmp(std::span<const std::uint8_t> file);

// The same with a ceiling on the picture's size in bytes (width x height x 3;
// the default is 1 GiB), for callers that test many files.
Raster DecodeBmp(std::span<const std::uint8_t> file, std::uint64_t maxPixelBytes);

// A picture that needs more memory than this machine can give it.
class EPictureTooLarge : public Exception {
public:
    using Exception::Exception;
    // "picture of W x H pixels does not fit in memory"
    EPictureTooLarge(std::uint64_t width, std::uint64_t height);
};

// Given the picture's size from the header before a pixel is decoded; may
// throw to refuse the picture.
using BmpSizeCheck = std::function<void(int width, int height)>;

// The bytes of memory this machine has: no whole picture larger is decoded.
std::uint64_t PhysicalMemory();
// Throws EPictureTooLarge when a whole picture of width x height would need
// more than that.
void RefuseBeyondPhysicalMemory(std::uint64_t width, std::uint64_t height);

// The whole picture from a source, for the tools: checked against the
// machine's memory and by `check` before a pixel is decoded.
class BmpSource;
Raster LoadWholeBmp(BmpSource& source, const BmpSizeCheck& check);

// Reads and decodes a whole file (UTF-8 path), for the command-line tools.
// EFOpenError ("ファイル %s は開けません") when it cannot be opened or is not a
// regular file; EPictureTooLarge when the picture does not fit in memory.
Raster LoadBmpFile(const std::string& path, const BmpSizeCheck& check = {});

// The same from a stream such as standard input: the header first, then only
// the bytes it announces, never more than fit in memory; what follows the
// picture is left unread.
Raster ReadBmpStream(int fd, const BmpSizeCheck& check = {});

// The top-left part of a file's picture, at most maxWidth by maxHeight, with
// the size of the whole picture. Only that part is decoded and held, so any
// picture opens in memory bounded by the part; the data outside it is still
// checked for its end. Errors as LoadBmpFile, without a ceiling on the size.
struct BmpPart {
    Raster Pixels; // min(Width, maxWidth) by min(Height, maxHeight)
    int Width = 0, Height = 0;
};
BmpPart LoadBmpFilePart(const std::string& path, int maxWidth, int maxHeight);
// The same where the part depends on the picture's size: `keep` is given the
// width and height from the header and answers with maxWidth and maxHeight.
using BmpKeep = std::function<std::pair<int, int>(int width, int height)>;
BmpPart LoadBmpFilePart(const std::string& path, const BmpKeep& keep);

// The same from memory, for tests and the fuzzer.
BmpPart DecodeBmpPart(std::span<const std::uint8_t> file, int maxWidth, int maxHeight);
