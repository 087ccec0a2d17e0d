/*
 * Each helper that alters a file takes the byte vector by value and returns a changed copy, so one
 * sample can feed many variants without touching the caller's bytes. Pictures are compared as
 * 0xRRGGBB lists laid out top row first. Error checks demand both the exact exception type and its
 * exact message.
 */
#pragma once
// Helpers for the BMP tests: pictures as 0xRRGGBB lists, patched headers,
// whole files, and the errors they raise.
#include "raster/Raster.h"
#include "tests/RandomPicture.h"
#include "tests/TempFolder.h"
#include "tests/fuzz/BmpSamples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::uint32_t> RgbPixels(const Raster& picture)
{
    std::vector<std::uint32_t> rgb;
    const std::uint8_t* p = picture.Bits();
    // Pixels are read as 3 bytes each with no row padding, lowest byte blue: bytes 0x0A, 0x0B,
    // 0x0C give 0x0C0B0A.
    for (std::size_t i = 0; i < picture.SizeBytes(); i += 3) rgb.push_back(std::uint32_t(p[i + 2]) << 16 | p[i + 1] << 8 | p[i]);
    return rgb;
}

inline std::vector<std::uint8_t> SampleFile(const std::string& name)
{
    // All samples are rebuilt on each call; an unknown name records a non-fatal failure and hands
    // back an empty file, so the test goes on.
    for (auto& sample : bmpsamples::ValidSamples())
        if (sample.name == name) return sample.file;
    ADD_FAILURE() << "no sample " << name;
    return {};
}

inline std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> file, std::size_t offset, std::uint32_t value, int bytes = 4)
{
    // Writes low byte first: value 0x1234 with bytes 2 at offset 18 puts 0x34 at 18 and 0x12 at
    // 19; at() throws if the field runs past the end.
    for (int i = 0; i < bytes; ++i) file.at(offset + std::size_t(i)) = std::uint8_t(value >> (8 * i));
    return file;
}

inline std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> file, std::size_t length)
{
    // A length past the end pads with zero bytes instead of cutting.
    file.resize(length);
    return file;
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `call` and checks that it throws exactly `Expected` with `message`.
template <class Expected, class Call>
void ExpectError(Call&& call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Expected& error) {
        // The catch above also takes subclasses of Expected, so this rejects a more derived type.
        EXPECT_EQ(typeid(error), typeid(Expected));
        EXPECT_EQ(error.what(), message);
    } catch (const std::exception& error) {
        // Exceptions not derived from std::exception are not caught here and leave the test.
        ADD_FAILURE() << "wrong error: " << typeid(error).name() << " " << error.what();
    }
}
