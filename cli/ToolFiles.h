#pragma once
// The tools' files: "-" is standard input or output, and a file that cannot be
// used is named with the system's reason ("in.bmp: No such file or directory").
#include "io/SafeFile.h"
#include "raster/Raster.h"

#include <cstdio>
#include <functional>
#include <string>

// Reads and decodes a BMP or PNG file (by its content) or standard input; CommandError "name: reason".
Raster ReadPicture(const std::string& name);

// Writes a whole output file or standard output ("-"). A named file goes
// through the safe writer: it is replaced only once every byte is written.
void WriteOutput(const std::string& name, const std::function<void(FileSink&)>& produce);

// Writes the whole picture to a file, as PNG when its name ends in ".png"
// (any case) and as BMP otherwise, or as BMP to standard output.
void WritePicture(const Raster& picture, const std::string& name);

// An output file opened for writing text ("-" is standard output), closed and
// checked by Close(); CommandError "name: reason" on failure.
class OutputFile {
public:
    explicit OutputFile(std::string name);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* Stream() const { return file_; }
    const std::string& Name() const { return name_; }
    void Close();

private:
    std::string name_;
    std::FILE* file_ = nullptr;
};
