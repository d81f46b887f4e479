// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/ShownQuotes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vq {

std::size_t continuationBytes(std::string_view line) {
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
    return continuing;
}

const char* firstAboveAscii(const char* from, const char* to) {
    // Eight words of eight bytes a step, written out so that the compiler joins them into a few
    // vector steps: the whole text passes through here.
    const auto word = [](const char* at) {
        std::uint64_t bytes;
        std::memcpy(&bytes, at, 8);
        return bytes;
    };
    for (; to - from >= 64; from += 64) {
        const std::uint64_t any = (word(from) | word(from + 8)) | (word(from + 16) | word(from + 24)) |
                                  (word(from + 32) | word(from + 40)) | (word(from + 48) | word(from + 56));
        if (any & 0x8080808080808080ULL)
            break;
    }
    for (; from < to; ++from)
        if (static_cast<unsigned char>(*from) >= 0x80)
            return from;
    return to;
}

} // namespace vq
