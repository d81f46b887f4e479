// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/ShownQuotes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vq {

TextLength textLength(std::string_view line) {
    // Every byte but the continuation bytes (10xxxxxx) of a UTF-8 sequence begins a character.
    // Eight bytes a step: a continuation byte's top bit is set and the bit below it clear.
    const char* p = line.data();
    std::size_t n = line.size(), continuing = 0;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        continuing += static_cast<std::size_t>(std::popcount(word & ~(word << 1) & 0x8080808080808080ULL));
    }
    for (; n > 0; --n)
        continuing += (static_cast<unsigned char>(*p++) & 0xC0) == 0x80;
    return {line.size(), line.size() - continuing};
}

const char* firstAboveAscii(const char* from, const char* to) {
    // Eight words of eight bytes a step, which the compiler checks in a few vector steps: the
    // whole text passes through here.
    constexpr std::ptrdiff_t Piece = 64;
    for (; to - from >= Piece; from += Piece) {
        std::uint64_t any = 0;
        for (std::ptrdiff_t i = 0; i < Piece; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, from + i, 8);
            any |= word;
        }
        if (any & 0x8080808080808080ULL)
            break;
    }
    for (; from < to; ++from)
        if (static_cast<unsigned char>(*from) >= 0x80)
            return from;
    return to;
}

} // namespace vq
