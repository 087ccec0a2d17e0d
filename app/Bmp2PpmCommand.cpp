// pixolen-bmp2ppm IN.bmp OUT.ppm: decodes a file with our reader and writes it
// as binary PPM, so any viewer can show what the reader made of it.
#include "io/BmpReader.h"
#include "io/PpmWriter.h"

#include <exception>
#include <iostream>
#include <new>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pixolen-bmp2ppm IN.bmp OUT.ppm\n";
        return 2;
    }
    try {
        SavePpmFile(LoadBmpFile(argv[1]), argv[2]); // replaces OUT only once it is whole
    } catch (const std::bad_alloc&) {
        std::cerr << "out of memory\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    return 0;
}
