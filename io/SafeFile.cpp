#include "io/SafeFile.h"

#include "base/Exception.h"
#include "base/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void CannotCreate(const std::string& utf8Path)
{
    throw EFCreateError(FormatMessage(Messages::CannotCreateFile, utf8Path));
}

class DescriptorSink final : public FileSink {
public:
    explicit DescriptorSink(int fd) : fd_(fd) {}

    void Write(const void* bytes, std::size_t count) override
    {
        const char* at = static_cast<const char*>(bytes);
        while (count > 0) {
            const ssize_t done = ::write(fd_, at, count);
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) throw EWriteError(Messages::StreamWrite);
            at += done;
            count -= std::size_t(done);
            written_ += std::uint64_t(done);
        }
    }

    std::uint64_t Written() const { return written_; }

private:
    int fd_;
    std::uint64_t written_ = 0;
};

// Closes on every way out; Close() reports a failed close, which can be a
// failed write on some file systems.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The file a name finally stands for; a link that points nowhere gives the
// name it points to, so a new file is made there.
fs::path FollowLinks(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path; // a loop of links: opening it fails with ELOOP
}

// A short fresh name beside the target, so a name at the length limit still
// gets one. -1 when the folder takes no new file.
int CreateTemporaryBeside(const fs::path& target, fs::path& name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string leaf = ".pixolen-";
        for (int i = 0; i < 8; ++i) leaf += letters[random() % (sizeof letters - 1)];
        name = target.parent_path() / (leaf + ".tmp");
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// In a folder with the sticky bit (such as /tmp) only the owner of a file or
// of the folder may rename over it, even when the file itself is writable.
bool RenameCanReplace(const fs::path& target, const struct stat& file)
{
    const uid_t user = ::geteuid();
    if (user == 0 || file.st_uid == user) return true;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && (!(info.st_mode & S_ISVTX) || info.st_uid == user);
}

void Produce(int fd, const std::function<void(FileSink&)>& produce, std::uint64_t* written = nullptr)
{
    DescriptorSink sink(fd);
    produce(sink);
    if (written) *written = sink.Written();
}

// Writes everything and closes the file; a failure of either throws.
void WriteAndClose(Descriptor& file, const std::function<void(FileSink&)>& produce)
{
    Produce(file.Get(), produce);
    if (!file.Close()) throw EWriteError(Messages::StreamWrite);
}

// The same for a file made for this write, which a failure removes again.
void WriteAndCloseOrRemove(Descriptor& file, const fs::path& made, const std::function<void(FileSink&)>& produce)
{
    try {
        WriteAndClose(file, produce);
    } catch (...) {
        ::unlink(made.c_str());
        throw;
    }
}

// Devices and FIFOs: opened without waiting (a FIFO that nobody reads
// refuses), then written like a pipe.
void WriteSpecialInPlace(const fs::path& target, const std::string& utf8Path, const std::function<void(FileSink&)>& produce)
{
    Descriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) CannotCreate(utf8Path);
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    WriteAndClose(file, produce);
}

// No file can be made beside the target: overwrite it and cut it to the new length.
void WriteRegularInPlace(const fs::path& target, const std::string& utf8Path, const std::function<void(FileSink&)>& produce)
{
    Descriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) CannotCreate(utf8Path);
    std::uint64_t written = 0;
    Produce(file.Get(), produce, &written);
    if (::ftruncate(file.Get(), off_t(written)) != 0 || !file.Close()) throw EWriteError(Messages::StreamWrite);
}

// A new file where no file can be made beside it: what a failed write leaves is removed.
void CreateInPlace(const fs::path& target, const std::string& utf8Path, const std::function<void(FileSink&)>& produce)
{
    Descriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.Get() < 0) CannotCreate(utf8Path);
    WriteAndCloseOrRemove(file, target, produce);
}

void Replace(const fs::path& target, const struct stat* old, const std::string& utf8Path,
             const std::function<void(FileSink&)>& produce)
{
    fs::path temporary;
    Descriptor file(CreateTemporaryBeside(target, temporary));
    if (file.Get() < 0) {
        if (old) WriteRegularInPlace(target, utf8Path, produce);
        else CreateInPlace(target, utf8Path, produce);
        return;
    }
    if (old) {
        // Owner first: a change of owner clears the set-id bits that the mode then restores.
        if (::fchown(file.Get(), old->st_uid, old->st_gid) != 0) { /* not ours to give away: keep our own */ }
        ::fchmod(file.Get(), old->st_mode & 07777);
    }
    WriteAndCloseOrRemove(file, temporary, produce);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        CannotCreate(utf8Path);
    }
}

} // namespace

void WriteFileSafely(const std::string& utf8Path, const std::function<void(FileSink&)>& produce)
{
    const fs::path named = PathFromUtf8(utf8Path);
    struct stat info {};
    if (::stat(named.c_str(), &info) != 0) {
        if (errno != ENOENT) CannotCreate(utf8Path); // a folder on the way we may not enter, a loop of links
        Replace(FollowLinks(named), nullptr, utf8Path, produce);
        return;
    }
    if (S_ISDIR(info.st_mode)) CannotCreate(utf8Path);
    // Through the name as given: the kernel follows links that have no path
    // to read back, such as /dev/stdout on a pipe.
    if (!S_ISREG(info.st_mode)) {
        WriteSpecialInPlace(named, utf8Path, produce);
        return;
    }
    // The rename would get past a file's own protection: ask as the user.
    if (::faccessat(AT_FDCWD, named.c_str(), W_OK, AT_EACCESS) != 0) CannotCreate(utf8Path);
    const fs::path target = FollowLinks(named);
    struct stat resolved {};
    if (::stat(target.c_str(), &resolved) != 0 || resolved.st_dev != info.st_dev || resolved.st_ino != info.st_ino
        || !RenameCanReplace(target, info)) {
        WriteRegularInPlace(named, utf8Path, produce);
        return;
    }
    Replace(target, &info, utf8Path, produce);
}
