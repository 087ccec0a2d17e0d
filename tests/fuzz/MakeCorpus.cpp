// Writes the sample files into a folder as the fuzzer's seed corpus.
#include "tests/fuzz/BmpSamples.h"
#include "tests/PngSamples.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    // Exactly one argument, the folder, which must already exist; misuse exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus FOLDER\n");
        return 2;
    }
    for (const auto& sample : bmpsamples::ValidSamples()) {
        // Each BMP sample is written as its name plus .bmp, replacing any file of that name.
        std::ofstream out(std::string(argv[1]) + "/" + sample.name + ".bmp", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(sample.file.data()), std::streamsize(sample.file.size()));
        // A failed open or write stops with 1; files written so far stay.
        if (!out) return 1;
    }
    int n = 0;
    for (const PngKind& kind : AllPngKinds()) {
        // Sizes vary with the counter: n 0 gives 9 by 5, n 5 gives 10 by 7.
        const auto file = MakePng(kind, 9 + n % 4, 5 + n % 3);
        std::ofstream out(std::string(argv[1]) + "/png-" + std::to_string(n++) + ".png", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        if (!out) return 1;
    }
    return 0;
}
