// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/OutsideText.h"

#include "quotedata/TextEncoding.h"

namespace vq {

// Picks out the characters that act on a screen instead of showing, and rewrites bytes so that a
// terminal prints them as escapes.
bool isDisplayControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

std::string terminalText(std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    const auto escape = [&](std::string_view sequence) {
        for (const char byte : sequence) {
            // Where char is signed, a byte from 0x80 up would otherwise give a negative index into
            // Hex.
            const auto b = static_cast<unsigned char>(byte);
            text += "\\x";
            text += Hex[b >> 4];
            text += Hex[b & 0xF];
        }
    };
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        // Length 0 means no valid sequence starts here; taking one byte still moves the loop on.
        const std::string_view sequence = bytes.substr(0, length == 0 ? 1 : length);
        if (length == 0) {
            escape(sequence);
        } else if (sequence == "\\") {
            // Doubled so that a backslash in the input cannot be mistaken for the start of an
            // escape.
            text += "\\\\";
        } else {
            const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
            // The shift leaves the lead byte's payload bits: for E2 80 AE the mask is 0x0F, giving
            // 2, and the loop builds 0x80, then 0x202E.
            char32_t code = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
            for (std::size_t i = 1; i < length; ++i)
                code = (code << 6) | (byte(i) & 0x3F);
            if (isDisplayControl(code))
                escape(sequence);
            else
                text += sequence;
        }
        bytes.remove_prefix(sequence.size());
    }
    return text;
}

} // namespace vq
