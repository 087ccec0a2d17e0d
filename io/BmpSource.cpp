/*
 * Provides two byte sources behind BmpSource: a memory span walked by an offset that hands out
 * subspans, and a file descriptor read and sought with its position kept in at_. Each Read, Skip
 * and Take first compares its count with Remaining() and throws EReadError when too few bytes are
 * left. The file source's Take copies into its own buffer, so its view lasts only until the next
 * call.
 */
#include "io/BmpSource.h"

#include "base/Exception.h"
#include "base/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void BmpSpanSource::Read(void* target, std::size_t count)
{
    auto piece = Take(count);
    // An empty span may have a null data pointer, which memcpy must not get even for zero bytes.
    if (count != 0) std::memcpy(target, piece.data(), count);
}

void BmpSpanSource::Skip(std::uint64_t count)
{
    if (count > Remaining()) throw EReadError(Messages::StreamRead);
    // The cast cannot cut: count is at most Remaining(), itself a size_t difference.
    at_ += std::size_t(count);
}

std::span<const std::uint8_t> BmpSpanSource::Take(std::size_t count)
{
    if (count > Remaining()) throw EReadError(Messages::StreamRead);
    auto piece = bytes_.subspan(at_, count);
    at_ += count;
    return piece;
}

BmpFileSource::BmpFileSource(const std::string& utf8Path)
{
    const auto path = PathFromUtf8(utf8Path);
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))
        throw EFOpenError(FormatMessage(Messages::CannotOpenFile, utf8Path)); // the destructor closes
    // Remaining() counts from this size taken once; a file that later shrinks is caught by Read.
    size_ = std::uint64_t(info.st_size);
}

BmpFileSource::~BmpFileSource()
{
    if (fd_ >= 0) ::close(fd_);
}

void BmpFileSource::Read(void* target, std::size_t count)
{
    if (count > Remaining()) throw EReadError(Messages::StreamRead);
    auto* at = static_cast<char*>(target);
    std::size_t left = count;
    while (left > 0) {
        // read may return fewer bytes than asked, so the loop goes on until all are in.
        const ssize_t got = ::read(fd_, at, left);
        if (got < 0 && errno == EINTR) continue;
        // 0: the file has shrunk since its size was taken.
        if (got <= 0) throw EReadError(Messages::StreamRead);
        at += got;
        left -= std::size_t(got);
    }
    at_ += count;
}

void BmpFileSource::Skip(std::uint64_t count)
{
    if (count > Remaining()) throw EReadError(Messages::StreamRead);
    if (count == 0) return;
    // The seek is absolute from at_, which matches the descriptor because Read advances at_ only
    // after every byte arrives.
    if (::lseek(fd_, off_t(at_ + count), SEEK_SET) < 0) throw EReadError(Messages::StreamRead);
    at_ += count;
}

std::span<const std::uint8_t> BmpFileSource::Take(std::size_t count)
{
    if (count > Remaining()) throw EReadError(Messages::StreamRead);
    // Resizing reuses the one buffer, so an earlier view from Take no longer holds.
    taken_.resize(count);
    Read(taken_.data(), count);
    return taken_;
}

void BmpFileSource::Rewind()
{
    if (::lseek(fd_, 0, SEEK_SET) < 0) throw EReadError(Messages::StreamRead);
    at_ = 0;
}
