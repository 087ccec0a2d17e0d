#pragma once
// An allocator for vectors whose data must start on a cache line, so that the
// vector kernels' loads and stores do not straddle two lines. Large blocks
// (whole pictures) are asked to live on huge pages: a Life run walks down the
// picture's rows in strips, a new page every row, and ordinary pages would
// cost an address translation miss on nearly every row.
#include <cstddef>

void* AllocateAligned(std::size_t bytes, std::size_t alignment);
void FreeAligned(void* p, std::size_t bytes, std::size_t alignment) noexcept;

template <class T, std::size_t Alignment = 64>
struct AlignedAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = AlignedAllocator<U, Alignment>;
    };

    AlignedAllocator() = default;
    template <class U>
    AlignedAllocator(const AlignedAllocator<U, Alignment>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateAligned(n * sizeof(T), Alignment)); }
    void deallocate(T* p, std::size_t n) noexcept { FreeAligned(p, n * sizeof(T), Alignment); }

    template <class U>
    bool operator==(const AlignedAllocator<U, Alignment>&) const noexcept { return true; }
};
