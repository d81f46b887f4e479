#include "HugePageHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vq {

void useHugePagesForHeap() {
    // Large blocks (a file's text, tables of names) come from the heap too, instead of mappings of
    // their own that would start again with small pages; and freed room stays for the next load.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // The kernel marks only the part of the heap that exists when asked, and a later extension is
    // a mapping of its own without the mark: so reserve the room first (untouched, it costs no
    // memory), mark it, and hand it back to the allocator.
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(sbrk(0)) + pageSize - 1) & ~(pageSize - 1);
    void* room = std::malloc(std::size_t{96} << 20);
    const auto to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(pageSize - 1);
    if (room && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(room);
}

} // namespace vq
