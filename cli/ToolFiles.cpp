#include "cli/ToolFiles.h"

#include "cli/CommandLine.h"
#include "io/PictureReader.h"
#include "io/PictureWriter.h"
#include "base/Exception.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::uint8_t> ReadAll(std::FILE* in, const std::string& name)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[1 << 16];
    while (std::size_t got = std::fread(block, 1, sizeof block, in)) bytes.insert(bytes.end(), block, block + got);
    if (std::ferror(in)) throw FileError(name, errno);
    return bytes;
}

// The reader's messages name no reason of the system; find it first.
void CheckReadable(const std::string& name)
{
    struct stat status{};
    if (::stat(name.c_str(), &status) != 0) throw FileError(name, errno);
    if (S_ISDIR(status.st_mode)) throw FileError(name, EISDIR);
    // Non-blocking: a FIFO must not hold the tool here; the reader refuses it.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) throw FileError(name, errno);
    ::close(fd);
}

class StandardOutput : public FileSink {
public:
    void Write(const void* bytes, std::size_t count) override
    {
        if (std::fwrite(bytes, 1, count, stdout) != count) throw FileError("standard output", errno);
    }
};

} // namespace

Raster ReadPicture(const std::string& name)
{
    try {
        if (name == "-") {
            const std::vector<std::uint8_t> bytes = ReadAll(stdin, "standard input");
            return DecodePicture(bytes); // BMP or PNG by its first bytes
        }
        CheckReadable(name);
        return LoadPictureFile(name);
    } catch (const CommandError&) {
        throw;
    } catch (const Exception& error) {
        throw CommandError((name == "-" ? std::string("standard input") : name) + ": " + error.what());
    }
}

void WriteOutput(const std::string& name, const std::function<void(FileSink&)>& produce)
{
    if (name == "-") {
        StandardOutput out;
        produce(out);
        if (std::fflush(stdout) != 0) throw FileError("standard output", errno);
        return;
    }
    try {
        errno = 0;
        WriteFileSafely(name, produce);
    } catch (const Exception& error) {
        const int reason = errno;
        throw CommandError(name + ": " + (reason != 0 ? SystemReason(reason) : std::string(error.what())));
    }
}

void WritePicture(const Raster& picture, const std::string& name)
{
    // Standard output ("-") gets BMP.
    const PictureFormat format = FormatForName(name);
    WriteOutput(name, [&](FileSink& file) { WritePictureBytes(picture, format, file); });
}

OutputFile::OutputFile(std::string name) : name_(std::move(name))
{
    if (name_ == "-") {
        file_ = stdout;
        return;
    }
    file_ = std::fopen(name_.c_str(), "w");
    if (file_ == nullptr) throw FileError(name_, errno);
}

OutputFile::~OutputFile()
{
    if (file_ != nullptr && file_ != stdout) std::fclose(file_);
}

void OutputFile::Close()
{
    if (file_ == nullptr) return;
    const bool failed = std::ferror(file_) != 0;
    const int reason = errno;
    int closed = 0;
    if (file_ == stdout) closed = std::fflush(stdout);
    else closed = std::fclose(file_);
    file_ = nullptr;
    if (failed) throw FileError(name_, reason != 0 ? reason : EIO);
    if (closed != 0) throw FileError(name_, errno);
}
