// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteRandom.h"

#include <chrono>

namespace vq {

void QuoteRandom::seedFromClock() {
    // Mixes two clocks with unrelated starting points, so the seed hangs on more than the time of
    // day.
    seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

} // namespace vq
