#include "base/AlignedAllocator.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

// Huge pages only pay for blocks of several of them.
bool OnHugePages(std::size_t bytes) { return bytes >= 4 * HugePage; }

} // namespace

void* AllocateAligned(std::size_t bytes, std::size_t alignment)
{
    if (!OnHugePages(bytes)) return ::operator new(bytes, std::align_val_t{alignment});
    void* p = ::operator new(bytes, std::align_val_t{HugePage});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, bytes / HugePage * HugePage, MADV_HUGEPAGE); // a wish: without it the pages are ordinary
#endif
    return p;
}

void FreeAligned(void* p, std::size_t bytes, std::size_t alignment) noexcept
{
    ::operator delete(p, OnHugePages(bytes) ? std::align_val_t{HugePage} : std::align_val_t{alignment});
}
