#include "io/SafeFile.h"

#include "base/Exception.h"
#include "base/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Throws with errno set to the system's reason, for the tools to name.
template <class Error>
[[noreturn]] void Fail(const std::string& message, int reason)
{
    Error error(message);
    errno = reason;
    throw error;
}

[[noreturn]] void CannotCreate(const std::string& utf8Path, int reason)
{
    Fail<EFCreateError>(FormatMessage(Messages::CannotCreateFile, utf8Path), reason);
}

[[noreturn]] void CannotWrite(int reason)
{
    Fail<EWriteError>(Messages::StreamWrite, reason);
}

void WriteAll(int fd, const void* bytes, std::size_t count)
{
    const char* at = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t done = ::write(fd, at, count);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) CannotWrite(done < 0 ? errno : ENOSPC);
        at += done;
        count -= std::size_t(done);
    }
}

// A close that fails can be a failed write on some file systems.
void CloseOrFail(int& fd)
{
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0) CannotWrite(errno);
}

void SyncOrFail(int fd)
{
    if (::fsync(fd) != 0 && errno != EINVAL) CannotWrite(errno); // EINVAL: a file that cannot be synced
}

// The rename is on disk only once the folder is; a folder that cannot be
// synced is not an error of the file.
void SyncFolder(const fs::path& file)
{
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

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

// Opens a new file with O_EXCL and, in the same breath, puts its name in
// `temporaries`, so no signal comes between the two.
int CreateNamed(const fs::path& name, TemporaryFiles* temporaries)
{
    sigset_t saved;
    if (temporaries) TemporaryFiles::BlockEndingSignals(saved);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    const int reason = errno;
    if (temporaries) {
        if (fd >= 0) temporaries->Add(name.c_str());
        TemporaryFiles::Restore(saved);
    }
    errno = reason;
    return fd;
}

void RemoveNamed(const fs::path& name, TemporaryFiles* temporaries)
{
    sigset_t saved;
    if (temporaries) TemporaryFiles::BlockEndingSignals(saved);
    ::unlink(name.c_str());
    if (temporaries) {
        temporaries->Drop(name.c_str());
        TemporaryFiles::Restore(saved);
    }
}

// A short fresh name beside the target, so a name at the length limit still
// gets one. -1 when the folder takes no new file.
int CreateTemporaryBeside(const fs::path& target, fs::path& name, TemporaryFiles* temporaries)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string leaf = ".pixolen-";
        for (int i = 0; i < 8; ++i) leaf += letters[random() % (sizeof letters - 1)];
        name = target.parent_path() / (leaf + ".tmp");
        const int fd = CreateNamed(name, temporaries);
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

// Room for `length` bytes in the open file, or false with the reason.
bool Reserve(int fd, std::uint64_t length, int& reason)
{
    if (length == 0) return true;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur) {
        reason = EFBIG;
        return false;
    }
    const int result = ::posix_fallocate(fd, 0, off_t(length));
    if (result == 0) return true;
    // EBADF: the C library does not emulate the reservation on a file opened
    // for writing only; like EOPNOTSUPP, the file system cannot reserve.
    if (result != EOPNOTSUPP && result != ENOSYS && result != EBADF) {
        reason = result;
        return false;
    }
    // The free space must then hold what the new length adds to the blocks the file has.
    struct stat file {};
    struct statvfs disk {};
    if (::fstat(fd, &file) != 0 || ::fstatvfs(fd, &disk) != 0) {
        reason = errno;
        return false;
    }
    const std::uint64_t held = std::uint64_t(file.st_blocks) * 512;
    const std::uint64_t needed = length > held ? length - held : 0;
    if (needed > std::uint64_t(disk.f_bavail) * disk.f_frsize) {
        reason = ENOSPC;
        return false;
    }
    return true;
}

} // namespace

class SafeOutput::Way : public FileSink {
public:
    virtual void Commit() = 0;
};

namespace {

// A file made for this write: the temporary file beside the target, renamed
// over it by Commit, or, with no target, the new file itself. Removed when
// dropped before Commit.
class MadeFile final : public SafeOutput::Way {
public:
    MadeFile(int fd, fs::path made, fs::path target, std::string utf8Path, TemporaryFiles* temporaries)
        : fd_(fd), made_(std::move(made)), target_(std::move(target)), utf8Path_(std::move(utf8Path)),
          temporaries_(temporaries)
    {
    }
    ~MadeFile() override
    {
        if (fd_ >= 0) ::close(fd_);
        if (!done_) RemoveNamed(made_, temporaries_);
    }

    void Write(const void* bytes, std::size_t count) override { WriteAll(fd_, bytes, count); }

    void Commit() override
    {
        SyncOrFail(fd_);
        CloseOrFail(fd_);
        // The name is dropped with the rename, so a signal between them finds neither gone.
        sigset_t saved;
        if (temporaries_) TemporaryFiles::BlockEndingSignals(saved);
        const bool renamed = target_.empty() || ::rename(made_.c_str(), target_.c_str()) == 0;
        const int reason = errno;
        if (temporaries_) {
            if (renamed) temporaries_->Drop(made_.c_str());
            TemporaryFiles::Restore(saved);
        }
        if (!renamed) CannotCreate(utf8Path_, reason);
        done_ = true;
        SyncFolder(target_.empty() ? made_ : target_);
    }

private:
    int fd_;
    fs::path made_, target_;
    std::string utf8Path_;
    TemporaryFiles* temporaries_;
    bool done_ = false;
};

// An old file written over: the bytes wait in memory until Commit has
// reserved room for them, so a full disk leaves the old file untouched.
class InPlaceFile final : public SafeOutput::Way {
public:
    InPlaceFile(int fd, std::string utf8Path) : fd_(fd), utf8Path_(std::move(utf8Path)) {}
    ~InPlaceFile() override
    {
        if (fd_ >= 0) ::close(fd_);
    }

    void Write(const void* bytes, std::size_t count) override
    {
        const auto* at = static_cast<const std::uint8_t*>(bytes);
        bytes_.insert(bytes_.end(), at, at + count);
    }

    void Commit() override
    {
        int reason = 0;
        if (!Reserve(fd_, bytes_.size(), reason)) CannotCreate(utf8Path_, reason);
        if (::lseek(fd_, 0, SEEK_SET) != 0) CannotWrite(errno);
        WriteAll(fd_, bytes_.data(), bytes_.size());
        if (::ftruncate(fd_, off_t(bytes_.size())) != 0) CannotWrite(errno);
        SyncOrFail(fd_);
        CloseOrFail(fd_);
    }

private:
    int fd_;
    std::string utf8Path_;
    std::vector<std::uint8_t> bytes_;
};

// Devices and FIFOs: written like a pipe as the bytes come.
class SpecialFile final : public SafeOutput::Way {
public:
    explicit SpecialFile(int fd) : fd_(fd) {}
    ~SpecialFile() override
    {
        if (fd_ >= 0) ::close(fd_);
    }
    void Write(const void* bytes, std::size_t count) override { WriteAll(fd_, bytes, count); }
    void Commit() override { CloseOrFail(fd_); }

private:
    int fd_;
};

std::unique_ptr<SafeOutput::Way> OpenInPlace(const fs::path& target, const std::string& utf8Path)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) CannotCreate(utf8Path, errno);
    return std::make_unique<InPlaceFile>(fd, utf8Path);
}

// Opened without waiting: a FIFO that nobody reads refuses at once.
std::unique_ptr<SafeOutput::Way> OpenSpecial(const fs::path& named, const std::string& utf8Path)
{
    const int fd = ::open(named.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) CannotCreate(utf8Path, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return std::make_unique<SpecialFile>(fd);
}

std::unique_ptr<SafeOutput::Way> OpenNew(const fs::path& target, const std::string& utf8Path, TemporaryFiles* temporaries)
{
    fs::path temporary;
    const int fd = CreateTemporaryBeside(target, temporary, temporaries);
    if (fd >= 0) return std::make_unique<MadeFile>(fd, temporary, target, utf8Path, temporaries);
    // No file can be made beside it: make the file itself, removed again on failure.
    const int made = CreateNamed(target, temporaries);
    if (made < 0) CannotCreate(utf8Path, errno);
    return std::make_unique<MadeFile>(made, target, fs::path(), utf8Path, temporaries);
}

std::unique_ptr<SafeOutput::Way> OpenReplacement(const fs::path& target, const struct stat& old,
                                                 const std::string& utf8Path, TemporaryFiles* temporaries)
{
    fs::path temporary;
    const int fd = CreateTemporaryBeside(target, temporary, temporaries);
    if (fd < 0) return OpenInPlace(target, utf8Path);
    // Owner first: a change of owner clears the set-id bits that the mode then
    // restores. An owner we may not give the file: written in place, where it keeps it.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::close(fd);
        RemoveNamed(temporary, temporaries);
        return OpenInPlace(target, utf8Path);
    }
    ::fchmod(fd, old.st_mode & 07777);
    return std::make_unique<MadeFile>(fd, temporary, target, utf8Path, temporaries);
}

std::unique_ptr<SafeOutput::Way> Open(const std::string& utf8Path, TemporaryFiles* temporaries)
{
    const fs::path named = PathFromUtf8(utf8Path);
    struct stat info {};
    if (::stat(named.c_str(), &info) != 0) {
        if (errno != ENOENT) CannotCreate(utf8Path, errno); // a folder on the way we may not enter, a loop of links
        return OpenNew(FollowLinks(named), utf8Path, temporaries);
    }
    if (S_ISDIR(info.st_mode)) CannotCreate(utf8Path, EISDIR);
    // Through the name as given: the kernel follows links that have no path
    // to read back, such as /dev/stdout on a pipe.
    if (!S_ISREG(info.st_mode)) return OpenSpecial(named, utf8Path);
    // The rename would get past a file's own protection: ask as the user.
    if (::faccessat(AT_FDCWD, named.c_str(), W_OK, AT_EACCESS) != 0) CannotCreate(utf8Path, errno);
    const fs::path target = FollowLinks(named);
    struct stat resolved {};
    if (::stat(target.c_str(), &resolved) != 0 || resolved.st_dev != info.st_dev || resolved.st_ino != info.st_ino
        || !RenameCanReplace(target, info))
        return OpenInPlace(named, utf8Path);
    return OpenReplacement(target, info, utf8Path, temporaries);
}

} // namespace

void TemporaryFiles::BlockEndingSignals(sigset_t& saved)
{
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &saved);
}

void TemporaryFiles::Restore(const sigset_t& saved)
{
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

bool TemporaryFiles::Add(const char* path) noexcept
{
    if (std::strlen(path) >= PATH_MAX) return false;
    for (int i = 0; i < Slots; ++i) {
        if (used_[i]) continue;
        std::strcpy(names_[i], path);
        used_[i] = 1;
        return true;
    }
    return false;
}

void TemporaryFiles::Drop(const char* path) noexcept
{
    for (int i = 0; i < Slots; ++i)
        if (used_[i] && std::strcmp(names_[i], path) == 0) used_[i] = 0;
}

void TemporaryFiles::RemoveAll() noexcept
{
    for (int i = 0; i < Slots; ++i)
        if (used_[i]) ::unlink(names_[i]);
}

SafeOutput::SafeOutput(const std::string& utf8Path, TemporaryFiles* temporaries) : way_(Open(utf8Path, temporaries)) {}

SafeOutput::~SafeOutput()
{
    // The caller may still be reading the reason of the failure that drops us.
    const int reason = errno;
    way_.reset();
    errno = reason;
}

FileSink& SafeOutput::Sink()
{
    return *way_;
}

void SafeOutput::Commit()
{
    way_->Commit();
}

void WriteFileSafely(const std::string& utf8Path, const std::function<void(FileSink&)>& produce)
{
    SafeOutput output(utf8Path);
    produce(output.Sink());
    output.Commit();
}
