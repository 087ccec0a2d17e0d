// pixolen-bmp2ppm IN.bmp OUT.ppm: decodes a file with our reader and writes it
// as binary PPM, so any viewer can show what the reader made of it.
#include "cli/CommandLine.h"
#include "cli/ToolFiles.h"
#include "io/PpmWriter.h"

#include <cstdio>

namespace {

const char* const Tool = "pixolen-bmp2ppm";

const char* const Usage =
    "Usage: pixolen-bmp2ppm [OPTION]... IN.bmp OUT.ppm\n"
    "Decode a BMP file with Pixolen's reader and write the picture as a binary PPM\n"
    "(P6), so that any viewer shows what Pixolen makes of the file. A file that\n"
    "begins with the PNG signature is read as PNG, whatever its name.\n"
    "IN or OUT may be '-' for standard input or standard output.\n"
    "\n"
    "Options:\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  2  bad arguments, or a file that cannot be read, decoded or written; one\n"
    "     line 'pixolen-bmp2ppm: what: reason' on standard error says why\n"
    "\n"
    "Examples:\n"
    "  pixolen-bmp2ppm picture.bmp picture.ppm\n"
    "\n"
    "  pixolen-bmp2ppm - - < picture.bmp | pnmtopng > picture.png\n";

// The parser gets no known options, so every option but --help and --version is refused. Exactly
// two operands are needed, and any failure leaves by exception for RunTool to turn into status 2.
int RunBmp2Ppm(int argc, char** argv)
{
    const ParsedLine line = ParseCommandLine(argc, argv, {});
    if (AnsweredHelpOrVersion(line, Tool, Usage)) return 0;
    if (line.Operands.size() != 2) throw CommandError("arguments: IN.bmp and OUT.ppm are needed (see --help)");
    const Raster picture = ReadPicture(line.Operands[0]);
    // IN is decoded in full before WriteOutput is called, so an unreadable or undecodable input
    // fails before OUT is touched. WritePpm writes into whatever sink WriteOutput hands it, a file
    // or standard output.
    WriteOutput(line.Operands[1], [&](FileSink& file) { WritePpm(picture, file); });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The lambda captures argc and argv so that RunTool can call the tool's body inside its try
    // block.
    return RunTool(Tool, [&] { return RunBmp2Ppm(argc, argv); });
}
