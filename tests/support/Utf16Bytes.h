// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-16 bytes for small fixtures, written as u"" literals.

#include "quotedata/Utf16Text.h"

#include <string>
#include <string_view>

namespace vqtest {

// The units of `text` as bytes in `order`, without a byte order mark.
inline std::string utf16Units(std::u16string_view text, vq::Utf16Order order) {
    std::string bytes;
    for (const char16_t u : text) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += order == vq::Utf16Order::LittleEndian ? low : high;
        bytes += order == vq::Utf16Order::LittleEndian ? high : low;
    }
    return bytes;
}

// A UTF-16 file: the byte order mark, then `text`.
inline std::string utf16File(std::u16string_view text, vq::Utf16Order order) {
    return utf16Units(u"\uFEFF", order) + utf16Units(text, order);
}

} // namespace vqtest
