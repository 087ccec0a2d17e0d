#pragma once
// Writes a whole file so that nothing is lost on the way. The name is followed
// through symbolic links and the file they lead to is written. An ordinary
// file is written beside itself and renamed over the old one only when every
// byte is on disk, keeping the old file's permissions and owner; where no file
// can be made beside it (a folder the user may not write, a name at the
// length limit) it is written in place. A device or FIFO is written in place,
// never replaced; a FIFO nobody reads, a folder, or a file the user may not
// write is refused with EFCreateError ("ファイル %s を作成できません") and left
// as it was. A failed write throws EWriteError ("ストリームへの書き込みエラー").
#include <cstddef>
#include <functional>
#include <string>

// Where the producer puts the file's bytes, in order.
class FileSink {
public:
    virtual ~FileSink() = default;
    // Throws EWriteError when the disk takes fewer bytes (a full disk).
    virtual void Write(const void* bytes, std::size_t count) = 0;
};

// Runs `produce` once with a sink for the file. An exception from `produce`
// (a write error or any other) leaves an ordinary file as it was and goes on
// to the caller.
void WriteFileSafely(const std::string& utf8Path, const std::function<void(FileSink&)>& produce);
