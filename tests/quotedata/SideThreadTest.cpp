// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/SideThread.h"
#include "quotedata/WorkInPieces.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using vq::runAside;
using vq::SideThread;
using vq::workInPieces;

// Runs small works on other threads and checks what comes back to the caller. A result or an
// exception raised by the work is held until get() asks for it, a thread object waits for its work
// before it goes or takes over another, and a range split into pieces is covered with no gap and
// no overlap.
TEST(SideThread, GivesTheWorksResultOrWhatItThrew) {
    auto [text, thread] = runAside([] { return std::string(1000, 'x'); });
    EXPECT_EQ(text.get(), std::string(1000, 'x'));

    auto [failed, other] = runAside([]() -> int { throw std::runtime_error("no such quote"); });
    other.join();
    EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST(SideThread, IsWaitedForWhenItGoesOrIsReplaced) {
    std::atomic<int> first = 0, second = 0;
    // A work that owns what it needs: it is dropped on the thread once run.
    auto shared = std::make_shared<int>(7);
    {
        SideThread thread([&first, shared] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            first = *shared;
        });
        SideThread moved = std::move(thread);
        thread.join();                                 // nothing to wait for any more
        moved = SideThread([&second] { second = 1; }); // the first one is waited for here
        // The first work sleeps 20 ms before it stores 7, so an assignment that did not wait would
        // most likely leave 0 to be read here.
        EXPECT_EQ(first.load(), 7);
    }
    EXPECT_EQ(second.load(), 1);
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(WorkInPieces, WorksOnEveryPositionOnceAndPassesTheFirstFailureOn) {
    // The pairs include more pieces than positions (2 in 5) and no positions at all (0 in 4).
    for (const auto& [n, pieces] :
         std::vector<std::pair<std::size_t, std::size_t>>{{10, 3}, {2, 5}, {0, 4}, {1000, 8}}) {
        std::vector<std::atomic<int>> seen(n);
        workInPieces(n, pieces, [&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                ++seen[i];
        });
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(seen[i].load(), 1) << i << " of " << n << " in " << pieces;
    }

    std::atomic<int> ran = 0;
    EXPECT_THROW(workInPieces(8, 4,
                              [&](std::size_t piece, std::size_t, std::size_t) {
                                  ++ran;
                                  // The count goes up before the throw, so the failing piece is
                                  // among the 4 counted below.
                                  if (piece == 2)
                                      throw std::runtime_error("piece 2");
                              }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 4); // the other pieces still ran to their end
}
