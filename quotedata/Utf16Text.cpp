// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/Utf16Text.h"

#include <array>
#include <cstdint>

namespace vq {

namespace {
// Decodes UTF-16 that arrives in pieces into UTF-8. feed pairs bytes into units, unit pairs
// surrogates into characters, and putCodePoint writes them; each returns the new end of the
// output. What a piece leaves incomplete waits in oddByte_ and highSurrogate_, so one decoder must
// get the pieces in order, with finish after the last.
constexpr char16_t kReplacement = 0xFFFD;

bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The first byte carries the length and the top bits, each later byte six more: U+20AC becomes E2
// 82 AC.
char* putCodePoint(char32_t c, char* out) {
    const auto put = [&](std::uint32_t byte) { *out++ = static_cast<char>(byte); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return out;
}
} // namespace

std::optional<Utf16Order> utf16OrderMark(std::string_view bytes) {
    if (bytes.size() >= Utf16MarkSize) {
        if (bytes[0] == '\xFF' && bytes[1] == '\xFE')
            return Utf16Order::LittleEndian;
        if (bytes[0] == '\xFE' && bytes[1] == '\xFF')
            return Utf16Order::BigEndian;
    }
    return std::nullopt;
}

char* Utf16Decoder::unit(char16_t u, char* out) {
    if (highSurrogate_ != 0) {
        const char16_t high = highSurrogate_;
        highSurrogate_ = 0;
        // Each half carries ten bits: D83D DE00 gives 10000 + F400 + 200 = U+1F600 in hex.
        if (isLowSurrogate(u))
            return putCodePoint(0x10000 + ((char32_t(high) - 0xD800) << 10) + (u - 0xDC00), out);
        // The held half stays alone, and u is still handled below, so one unit can write two
        // characters or be held in its turn.
        out = putCodePoint(kReplacement, out);
    }
    if (isHighSurrogate(u)) {
        highSurrogate_ = u;
        return out;
    }
    return putCodePoint(isLowSurrogate(u) ? kReplacement : u, out);
}

char* Utf16Decoder::feed(std::string_view bytes, char* out) {
    if (bytes.empty())
        return out;
    // The last piece ended inside a unit: its byte and the first of this piece make that unit.
    if (oddByte_) {
        const char pair[2] = {*oddByte_, bytes.front()};
        oddByte_.reset();
        out = unit(utf16UnitAt(pair, order_), out);
        bytes.remove_prefix(1);
    }
    const char* p = bytes.data();
    // Rounded down to whole units: of 5 bytes, 4 are decoded here and the fifth is held.
    const char* const end = p + bytes.size() / 2 * 2;
    for (; p < end; p += 2)
        out = unit(utf16UnitAt(p, order_), out);
    if (bytes.size() % 2 != 0)
        oddByte_ = bytes.back();
    return out;
}

char* Utf16Decoder::finish(char* out) {
    // Both may be held at once; the surrogate came first, so its replacement is written first.
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        out = putCodePoint(kReplacement, out);
    }
    if (oddByte_) {
        oddByte_.reset();
        out = putCodePoint(kReplacement, out);
    }
    return out;
}

// Measures by decoding into a scratch buffer that each piece overwrites; only the distance written
// counts. The decoder lives across pieces, so a pair split between two of them counts as one
// character.
std::size_t utf8LengthOfUtf16(std::string_view bytes, Utf16Order order) {
    constexpr std::size_t piece = 1 << 14;
    std::array<char, Utf16Decoder::maxOutput(piece)> scratch;
    Utf16Decoder decoder(order);
    std::size_t length = 0;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        length +=
            static_cast<std::size_t>(decoder.feed(bytes.substr(at, piece), scratch.data()) - scratch.data());
    return length + static_cast<std::size_t>(decoder.finish(scratch.data()) - scratch.data());
}

} // namespace vq
