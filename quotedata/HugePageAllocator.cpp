// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/HugePageAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace vq::detail {

namespace {
constexpr std::size_t HugePage = std::size_t{2} << 20;

// Under AddressSanitizer every block comes from the heap, where the sanitizer can watch it.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t LargeFrom = SIZE_MAX;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t LargeFrom = SIZE_MAX;
#else
constexpr std::size_t LargeFrom = HugePageBlock;
#endif
#else
constexpr std::size_t LargeFrom = HugePageBlock;
#endif

std::size_t mappedSize(std::size_t bytes) {
    return (bytes + HugePage - 1) & ~(HugePage - 1);
}
} // namespace

void* allocateLarge(std::size_t bytes) {
    if (bytes < LargeFrom) {
        if (void* block = std::malloc(bytes ? bytes : 1))
            return block;
        throw std::bad_alloc();
    }
    // Mapped one huge page larger than needed, then trimmed to an aligned start.
    const std::size_t size = mappedSize(bytes);
    void* raw = ::mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + HugePage - 1) & ~(HugePage - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + size + HugePage - (aligned + size); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE); // advice: where declined, small pages
    return reinterpret_cast<void*>(aligned);
}

void freeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < LargeFrom)
        std::free(block);
    else
        ::munmap(block, mappedSize(bytes));
}

} // namespace vq::detail
