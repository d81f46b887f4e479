// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteRandom.h"

#include <chrono>

namespace vq {

void QuoteRandom::seedFromClock() {
    seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::int32_t QuoteRandom::below(std::int32_t n) {
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<std::int32_t> draw(0, n - 1);
    return draw(engine_);
}

} // namespace vq
