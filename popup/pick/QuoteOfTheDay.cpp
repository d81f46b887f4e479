// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/QuoteOfTheDay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace vq {

RandomDraw quoteOfTheDayDraw(CalendarDay day, const std::string& path) {
    // The library's string hash spreads every byte of the path over all its bits, and seed_seq
    // spreads the day and the hash over the whole of the generator's state, so neighbouring days
    // and paths that differ in one letter start far apart.
    const std::uint64_t pathHash = std::hash<std::string>{}(path);
    std::seed_seq seeds{static_cast<std::uint32_t>(day.year), static_cast<std::uint32_t>(day.month),
                        static_cast<std::uint32_t>(day.day), static_cast<std::uint32_t>(pathHash),
                        static_cast<std::uint32_t>(pathHash >> 32)};
    auto engine = std::make_shared<std::mt19937_64>(seeds);
    return [engine](std::size_t n) {
        return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(*engine);
    };
}

} // namespace vq
