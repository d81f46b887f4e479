// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work on a large text shared out among the processors: the positions 0 to n - 1 cut into
// `pieces` runs of about equal length, each worked on a thread of its own.

#include "quotedata/SideThread.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <vector>

namespace vq {

// work(piece, begin, end) for each run: the first on this thread, the others on threads of their
// own. A run whose thread cannot be had (a limit on processes) is worked on here. The first
// exception thrown is passed on once every run has ended.
template <typename Work> void workInPieces(std::size_t n, std::size_t pieces, const Work& work) {
    pieces = std::max<std::size_t>(pieces, 1);
    const auto bound = [&](std::size_t p) { return n / pieces * p + std::min(p, n % pieces); };
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&](std::size_t p) {
        try {
            work(p, bound(p), bound(p + 1));
        } catch (...) {
            const std::lock_guard guard(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<SideThread> helpers;
    std::vector<std::size_t> here{0};
    helpers.reserve(pieces);
    here.reserve(pieces);
    for (std::size_t p = 1; p < pieces; ++p) {
        try {
            helpers.emplace_back([&run, p] { run(p); });
        } catch (const std::system_error&) {
            here.push_back(p);
        }
    }
    for (const std::size_t p : here)
        run(p);
    for (SideThread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vq
