#pragma once
// The processor time the test process has used so far, all threads, user
// and system: what a test of "idle while waiting" measures.
#include <sys/resource.h>

inline double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
