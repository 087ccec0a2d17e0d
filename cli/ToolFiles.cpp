#include "cli/ToolFiles.h"

#include "cli/CommandLine.h"
#include "io/BmpWriter.h"
#include "io/PictureReader.h"
#include "io/PictureWriter.h"
#include "base/Exception.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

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

// The shared readers and writers speak the window's language; the tools say
// the same in English, chosen by the kind of error.
std::string EnglishReason(const Exception& error)
{
    if (dynamic_cast<const EInvalidGraphic*>(&error)) return "not a valid BMP picture";
    if (dynamic_cast<const EReadError*>(&error)) return "read error";
    if (dynamic_cast<const EWriteError*>(&error)) return "write error";
    if (dynamic_cast<const EFCreateError*>(&error)) return "cannot create";
    if (dynamic_cast<const EFOpenError*>(&error)) return "cannot open";
    // Written in English where they are thrown.
    if (dynamic_cast<const EPictureTooLarge*>(&error) || dynamic_cast<const EBmpTooLarge*>(&error))
        return error.what();
    return "failed";
}

// The line for a failed write: the system's reason where there is one.
CommandError OutputError(const std::string& name, const Exception& error, int reason)
{
    return CommandError(name + ": " + (reason != 0 ? SystemReason(reason) : EnglishReason(error)));
}

// Runs `step` on an output; our errors become "name: reason".
template <class Step>
void Guarded(const std::string& name, Step&& step)
{
    try {
        errno = 0;
        step();
    } catch (const EBmpTooLarge& error) {
        throw CommandError(name + ": " + EnglishReason(error));
    } catch (const Exception& error) {
        throw OutputError(name, error, errno);
    }
}

// The temporary files of the outputs being written, for the signal handler;
// process-wide because a signal handler has nothing else to reach.
TemporaryFiles& Temporaries()
{
    static TemporaryFiles files;
    return files;
}

void RemoveTemporariesAndEnd(int signal)
{
    Temporaries().RemoveAll();
    ::raise(signal); // the handler was reset to the default: this ends the process
}

// Once, before the first output is opened.
void CleanUpOnSignals()
{
    static const bool installed = [] {
        Temporaries();
        struct sigaction action{};
        action.sa_handler = RemoveTemporariesAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            struct sigaction old{};
            // A signal ignored by whoever started us stays ignored.
            if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
            ::sigaction(signal, &action, nullptr);
        }
        // A file size limit then fails the write with EFBIG ("File too large")
        // instead of killing the tool half-way.
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)installed;
}

fs::path FollowLinks(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    fs::path resolved;
};

Identity IdentityOf(const std::string& name)
{
    Identity identity;
    struct stat info{};
    if (::stat(name.c_str(), &info) == 0) {
        identity.exists = true;
        identity.device = info.st_dev;
        identity.inode = info.st_ino;
        return identity;
    }
    std::error_code error;
    identity.resolved = fs::weakly_canonical(fs::absolute(FollowLinks(name), error), error);
    return identity;
}

bool Same(const Identity& a, const Identity& b)
{
    if (a.exists != b.exists) return false;
    return a.exists ? a.device == b.device && a.inode == b.inode : a.resolved == b.resolved;
}

class StandardOutput final : public FileSink {
public:
    void Write(const void* bytes, std::size_t count) override
    {
        if (std::fwrite(bytes, 1, count, stdout) != count) throw FileError("standard output", errno);
    }
};

} // namespace

// stdio's writes into a sink; the reason of a failed one is kept for Commit.
struct ToolOutput::Cookie {
    FileSink* sink;
    int reason = 0;
};

namespace {

ssize_t WriteToSink(void* cookie, const char* bytes, std::size_t count)
{
    auto* target = static_cast<ToolOutput::Cookie*>(cookie);
    try {
        errno = 0;
        target->sink->Write(bytes, count);
        return ssize_t(count);
    } catch (...) {
        target->reason = errno != 0 ? errno : EIO;
        return -1;
    }
}

} // namespace

Raster ReadPicture(const std::string& name, const BmpSizeCheck& check)
{
    try {
        if (name == "-") return ReadPictureStream(STDIN_FILENO, check);
        CheckReadable(name);
        return LoadPictureFile(name, check);
    } catch (const CommandError&) {
        throw;
    } catch (const Exception& error) {
        throw CommandError((name == "-" ? std::string("standard input") : name) + ": " + EnglishReason(error));
    }
}

void RefuseSameFiles(const std::vector<std::string>& names)
{
    std::vector<std::pair<const std::string*, Identity>> seen;
    for (const std::string& name : names) {
        if (name.empty() || name == "-") continue;
        Identity identity = IdentityOf(name);
        for (const auto& [earlier, other] : seen)
            if (Same(identity, other)) throw CommandError(name + ": is the same file as " + *earlier);
        seen.emplace_back(&name, std::move(identity));
    }
}

class ToolOutput::Target {
public:
    virtual ~Target() = default;
    virtual FileSink& Sink() = 0;
    virtual void Commit() = 0;
};

namespace {

class FileTarget final : public ToolOutput::Target {
public:
    explicit FileTarget(const std::string& name) : file_(name, &Temporaries()) {}
    FileSink& Sink() override { return file_.Sink(); }
    void Commit() override { file_.Commit(); }

private:
    SafeOutput file_;
};

class StandardOutputTarget final : public ToolOutput::Target {
public:
    FileSink& Sink() override { return sink_; }
    void Commit() override
    {
        if (std::fflush(stdout) != 0) throw FileError("standard output", errno);
    }

private:
    StandardOutput sink_;
};

} // namespace

ToolOutput::ToolOutput(std::string name) : name_(std::move(name))
{
    CleanUpOnSignals();
    if (name_ == "-") {
        target_ = std::make_unique<StandardOutputTarget>();
        return;
    }
    Guarded(name_, [&] { target_ = std::make_unique<FileTarget>(name_); });
}

ToolOutput::~ToolOutput()
{
    // Not committed: what this flushes goes to the temporary file, removed after it.
    if (stream_ != nullptr && stream_ != stdout) std::fclose(stream_);
}

void ToolOutput::Produce(const std::function<void(FileSink&)>& produce)
{
    Guarded(name_, [&] { produce(target_->Sink()); });
}

FileSink& ToolOutput::Sink()
{
    return target_->Sink();
}

std::FILE* ToolOutput::Stream()
{
    if (stream_ != nullptr) return stream_;
    if (name_ == "-") return stream_ = stdout;
    cookie_ = std::make_unique<Cookie>(Cookie{&target_->Sink()});
    stream_ = ::fopencookie(cookie_.get(), "w", {nullptr, WriteToSink, nullptr, nullptr});
    if (stream_ == nullptr) throw FileError(name_, errno);
    return stream_;
}

void ToolOutput::Commit()
{
    if (stream_ != nullptr && stream_ != stdout) {
        std::FILE* stream = stream_;
        stream_ = nullptr;
        const bool failed = std::fclose(stream) != 0;
        if (failed || cookie_->reason != 0) throw FileError(name_, cookie_->reason != 0 ? cookie_->reason : EIO);
    }
    Guarded(name_, [&] { target_->Commit(); });
}

void WriteOutput(const std::string& name, const std::function<void(FileSink&)>& produce)
{
    ToolOutput output(name);
    output.Produce(produce);
    output.Commit();
}

void WritePicture(const Raster& picture, const std::string& name)
{
    // Standard output ("-") gets BMP.
    const PictureFormat format = FormatForName(name);
    WriteOutput(name, [&](FileSink& file) { WritePictureBytes(picture, format, file); });
}
