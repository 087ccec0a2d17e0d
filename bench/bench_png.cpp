// Save As and Open of the 4000 x 3000 picture as PNG, each next to the same
// through BMP, for a black picture and for one after a random fill (a living
// picture: one cell in four lit in one of eight colours), in a temp folder.
// Open reads the 320 x 240 area, as the window does.
#include "io/BmpWriter.h"
#include "io/PictureReader.h"
#include "io/PictureWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pixolen-bench-png-" + std::to_string(std::random_device()()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

const BenchFolder& Folder()
{
    static const BenchFolder folder;
    return folder;
}

const Raster& Picture(bool living)
{
    static const Raster black(4000, 3000);
    static const Raster lit = [] {
        Raster p(4000, 3000);
        std::mt19937 random(1);
        for (int y = 0; y < 3000; ++y)
            for (int x = 0; x < 4000; ++x) {
                const unsigned r = random();
                if (r % 4 != 0) continue;
                std::uint8_t* at = p.Bits() + std::size_t(y) * p.Stride() + std::size_t(x) * 3;
                for (int c = 0; c < 3; ++c) at[c] = (r >> (4 + c)) & 1 ? 255 : 0;
            }
        return p;
    }();
    return living ? lit : black;
}

std::string Name(benchmark::State& state, const char* extension)
{
    return Folder().File(std::string(state.range(0) ? "living" : "black") + extension);
}

void Save(benchmark::State& state, const char* extension)
{
    const std::string path = Name(state, extension);
    for (auto _ : state) SavePictureFile(Picture(state.range(0) != 0), path);
}

void Open(benchmark::State& state, const char* extension)
{
    const std::string path = Name(state, extension);
    SavePictureFile(Picture(state.range(0) != 0), path);
    const BmpKeep area = [](int, int) { return std::pair{320, 240}; };
    for (auto _ : state) {
        BmpPart part = LoadPictureFilePart(path, area);
        benchmark::DoNotOptimize(part.Pixels.Bits());
    }
}

void SaveBmp(benchmark::State& state) { Save(state, ".bmp"); }
void SavePng(benchmark::State& state) { Save(state, ".png"); }
void OpenBmp(benchmark::State& state) { Open(state, ".bmp"); }
void OpenPng(benchmark::State& state) { Open(state, ".png"); }

} // namespace

// Argument 0: the black picture; 1: the living one.
BENCHMARK(SaveBmp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBmp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
