#pragma once
// Lowers this process's file size limit (inherited by the programs it starts)
// while it lives, so that a write fails half-way as on a full disk: with
// SIGXFSZ ignored, the write past the limit fails with EFBIG.
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
            std::signal(SIGXFSZ, oldSignal_);
            throw std::runtime_error("setrlimit failed");
        }
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldSignal_)(int) = SIG_DFL;
};
