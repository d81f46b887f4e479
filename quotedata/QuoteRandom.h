// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's one random generator. The quote book seeds it once, from the clock, when it is made;
// tests seed it themselves to replay a run.

#include <cstdint>
#include <random>

namespace vq {

class QuoteRandom {
  public:
    void seed(std::uint64_t value) { engine_.seed(value); }
    void seedFromClock();

    // A number from 0 to n - 1, each equally likely; 0 when n is 0 or less.
    std::int32_t below(std::int32_t n);

  private:
    std::mt19937_64 engine_;
};

} // namespace vq
