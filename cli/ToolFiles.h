#pragma once
// The tools' files: "-" is standard input or output, and a file that cannot be
// used is named with the system's reason ("in.bmp: No such file or directory").
#include "io/BmpReader.h"
#include "io/SafeFile.h"
#include "raster/Raster.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Reads and decodes a BMP or PNG file (by its content) or standard input;
// `check` sees the picture's size before it is decoded. CommandError "name: reason".
Raster ReadPicture(const std::string& name, const BmpSizeCheck& check = {});

// Refuses, before anything is written, two of `names` (the tool's files in
// the order of its usage; "-" and empty ones left out) that stand for the same
// file: the same device and inode where it exists, else the same resolved
// path. CommandError "LATER: is the same file as EARLIER".
void RefuseSameFiles(const std::vector<std::string>& names);

// One output of a tool, a file or standard output ("-"), opened before the
// work that fills it. A file goes through the safe writer: nothing on disk
// changes until Commit puts it in place, and an output dropped without Commit,
// or a tool ended by SIGINT, SIGTERM, SIGHUP or SIGQUIT, leaves the old file
// as it was and no temporary file behind. Standard output is written as the
// bytes come. Errors: CommandError "name: reason".
class ToolOutput {
public:
    explicit ToolOutput(std::string name);
    ~ToolOutput();
    ToolOutput(const ToolOutput&) = delete;
    ToolOutput& operator=(const ToolOutput&) = delete;

    const std::string& Name() const { return name_; }
    // Runs `produce` with the sink; its errors become "name: reason".
    void Produce(const std::function<void(FileSink&)>& produce);
    FileSink& Sink();
    // A stdio stream over the sink, for text; checked by Commit.
    std::FILE* Stream();
    void Commit();

    class Target;
    struct Cookie;

private:
    std::string name_;
    std::unique_ptr<Target> target_;
    std::unique_ptr<Cookie> cookie_;
    std::FILE* stream_ = nullptr;
};

// Opens, writes and commits one output.
void WriteOutput(const std::string& name, const std::function<void(FileSink&)>& produce);

// Writes the whole picture to a file, as PNG when its name ends in ".png"
// (any case) and as BMP otherwise, or as BMP to standard output.
void WritePicture(const Raster& picture, const std::string& name);
