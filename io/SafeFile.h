#pragma once
// Writes a whole file so that nothing is lost on the way. The name is followed
// through symbolic links and the file they lead to is written.
//
// An ordinary file is written beside itself, synced, and renamed over the old
// one only when every byte is on disk (the folder is synced after the rename);
// the new file gets the old one's permissions, owner and group. Where it cannot
// have them (another user's file, a group we are not in), where no file can be
// made beside it (a folder the user may not write, a name at the length limit)
// or where a rename could not replace it (another user's file in a sticky
// folder), the old file is written in place instead, which keeps its owner: the
// new length is reserved on disk first, so that a full disk is found before one
// byte of the old file changes; then it is written, cut to length and synced.
//
// A device or FIFO is written in place, never replaced; a FIFO nobody reads, a
// folder, a file the user may not write, or a reservation the disk cannot give
// is refused with EFCreateError ("ファイル %s を作成できません") and left as it
// was. A failed write throws EWriteError ("ストリームへの書き込みエラー").
// After either, errno holds the system's reason.
#include <csignal>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Where the producer puts the file's bytes, in order.
class FileSink {
public:
    virtual ~FileSink() = default;
    // Throws EWriteError when the disk takes fewer bytes (a full disk).
    virtual void Write(const void* bytes, std::size_t count) = 0;
};

// The names of the temporary files being written, for a signal handler that
// removes them when the process is ended mid-write. The writer adds and drops
// names with the ending signals blocked, so the handler never sees half a name.
class TemporaryFiles {
public:
    // Unlinks every file held; safe to call from a signal handler.
    void RemoveAll() noexcept;

    // The signals blocked while a name is added or dropped.
    static void BlockEndingSignals(sigset_t& saved);
    static void Restore(const sigset_t& saved);

    bool Add(const char* path) noexcept; // false when every slot is taken
    void Drop(const char* path) noexcept;

private:
    static constexpr int Slots = 8;
    char names_[Slots][PATH_MAX] = {};
    volatile std::sig_atomic_t used_[Slots] = {};
};

// One output file in two steps: opened first (nothing changes on disk but a
// temporary file beside it), put in place by Commit once its bytes are
// written. Dropped without Commit, it leaves the old file as it was.
class SafeOutput {
public:
    // EFCreateError when the file cannot be written. `temporaries`, when
    // given, holds the name of each file made here while it may be left behind.
    explicit SafeOutput(const std::string& utf8Path, TemporaryFiles* temporaries = nullptr);
    ~SafeOutput();
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    FileSink& Sink();
    void Commit();

    class Way; // how this file is written

private:
    std::unique_ptr<Way> way_;
};

// Runs `produce` once with a sink for the file. An exception from `produce`
// (a write error or any other) leaves an ordinary file as it was and goes on
// to the caller.
void WriteFileSafely(const std::string& utf8Path, const std::function<void(FileSink&)>& produce);
