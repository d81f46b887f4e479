// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter case on bytes as the suite's files know it: only A to Z have a lower case, so names in
// any encoding compare the same way, and no byte of a multi-byte character is ever changed.

#include <cstddef>
#include <string_view>

namespace vq {

constexpr char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Byte for byte after lowering A to Z in both.
constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

} // namespace vq
