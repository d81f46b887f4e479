// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for the few large tables a quote file needs (its text, where its quotes start, the
// sorting of its names): blocks of half a megabyte or more are mapped on their own, aligned for
// huge pages and marked for them.
//
// Filling fresh memory costs a page fault per 4 KiB page, and on virtual machines a fault costs
// tens of microseconds: a 6 MB file would spend more time faulting than reading and indexing. With
// huge pages the same memory takes one fault per 2 MiB. Smaller blocks come from the ordinary heap.

#include <cstddef>
#include <string>
#include <vector>

namespace vq {

namespace detail {
inline constexpr std::size_t HugePageBlock = std::size_t{1} << 19;
void* allocateLarge(std::size_t bytes);
void freeLarge(void* block, std::size_t bytes) noexcept;
} // namespace detail

template <typename T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {} // NOLINT

    T* allocate(std::size_t n) { return static_cast<T*>(detail::allocateLarge(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { detail::freeLarge(block, n * sizeof(T)); }

    friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) { return true; }
};

template <typename T> using BigVector = std::vector<T, HugePageAllocator<T>>;
using BigString = std::basic_string<char, std::char_traits<char>, HugePageAllocator<char>>;

} // namespace vq
