// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The suite's one random generator: the viewer's quote book and the popup each seed one from the
// clock when they are made; tests seed it themselves to replay a run.

#include <concepts>
#include <cstdint>
#include <random>

namespace vq {

class QuoteRandom {
  public:
    void seed(std::uint64_t value) { engine_.seed(value); }
    void seedFromClock();

    // A number from 0 to n - 1, each equally likely; 0 when n is 0 or less.
    template <std::integral Count> Count below(Count n) {
        if (!(n > 0))
            return 0;
        return std::uniform_int_distribution<Count>(0, n - 1)(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

} // namespace vq
