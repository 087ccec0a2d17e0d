/*
 * Writes a binary PPM: a text header with the width, the height and 255, then the picture's bytes
 * in red, green, blue order. Bytes are swapped into a reused buffer one block at a time. Saving
 * goes through WriteFileSafely.
 */
#include "io/PpmWriter.h"

#include "io/SafeFile.h"

#include <algorithm>
#include <vector>

void WritePpm(const Raster& picture, FileSink& file)
{
    const std::string header =
        "P6\n" + std::to_string(picture.Width()) + ' ' + std::to_string(picture.Height()) + "\n255\n";
    file.Write(header.data(), header.size());
    // PPM wants red, green, blue; rows go out in blocks, not as one copy of the picture.
    const std::size_t blockBytes = std::max<std::size_t>(picture.Stride(), std::size_t(1) << 20) / 3 * 3;
    // A smaller picture gets a buffer of its own size. For an empty picture the loop never runs.
    std::vector<std::uint8_t> rgb(std::min(blockBytes, picture.SizeBytes()));
    const std::uint8_t* bgr = picture.Bits();
    for (std::size_t start = 0; start < picture.SizeBytes(); start += rgb.size()) {
        const std::size_t count = std::min(rgb.size(), picture.SizeBytes() - start);
        for (std::size_t i = 0; i < count; i += 3) {
            rgb[i] = bgr[start + i + 2];
            rgb[i + 1] = bgr[start + i + 1];
            rgb[i + 2] = bgr[start + i];
        }
        file.Write(rgb.data(), count);
    }
}

void SavePpmFile(const Raster& picture, const std::string& path)
{
    WriteFileSafely(path, [&](FileSink& file) { WritePpm(picture, file); });
}
