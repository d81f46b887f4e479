#pragma once

namespace vq {

// Lets the heap be backed by huge pages from here on. A quote file of tens of thousands of quotes
// becomes tens of thousands of small allocations (names, list entries); with ordinary pages every
// fresh 4 KiB of heap costs a page fault, and on virtual machines those faults, not the work, are
// most of the time a large file takes to load. Advice only: where the kernel declines, nothing
// changes.
void useHugePagesForHeap();

} // namespace vq
