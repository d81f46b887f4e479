// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/QuoteOfTheDay.h"

#include <cstdint>
#include <memory>

namespace vq {

namespace {

// Every step below is written out rather than taken from the standard library, whose string hash
// and distributions differ from one implementation to the next and may change with an upgrade: a
// build against another library, or a new one installed at noon, would show another quote of the
// day. These steps give the same numbers on every build, now and later.

// FNV-1a, 64 bits.
class Fnv1a64 {
  public:
    void add(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3u;
    }
    // Little-endian, whatever the machine's order.
    void add(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<unsigned char>(value >> shift));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// SplitMix64's finaliser: each bit of the input reaches every bit of the output, so that days or
// paths whose hashes differ in a few low bits start far apart.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// SplitMix64: a Weyl sequence through the finaliser.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() { return mix64(state_ += 0x9e3779b97f4a7c15u); }

  private:
    std::uint64_t state_;
};

// Uniform in [0, n), n > 0, exactly: outputs below 2^64 mod n are drawn again, so that the ones
// kept number a multiple of n and each remainder comes from as many of them.
std::uint64_t below(SplitMix64& generator, std::uint64_t n) {
    const std::uint64_t rejected = (0 - n) % n; // 2^64 mod n
    for (;;) {
        const std::uint64_t x = generator.next();
        if (x >= rejected)
            return x % n;
    }
}

} // namespace

RandomDraw quoteOfTheDayDraw(CalendarDay day, const std::string& path) {
    Fnv1a64 hash;
    for (const char byte : path)
        hash.add(static_cast<unsigned char>(byte));
    for (const int part : {day.year, day.month, day.day})
        hash.add(static_cast<std::uint32_t>(part));
    auto generator = std::make_shared<SplitMix64>(mix64(hash.value()));
    return [generator](std::size_t n) {
        return n == 0 ? std::size_t{0} : static_cast<std::size_t>(below(*generator, n));
    };
}

} // namespace vq
