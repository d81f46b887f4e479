// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the code page of 8-bit quote files: which character each byte stands for.

#include <array>
#include <string>
#include <string_view>

namespace vq {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes map to the C1
// controls of the same value, as Windows' own conversion does.
inline constexpr std::array<char16_t, 32> Windows1252From80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t windows1252Character(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? Windows1252From80To9F[byte - 0x80] : char16_t{byte};
}

// Appends the UTF-8 of the Windows-1252 bytes `bytes` to `out`.
void appendWindows1252AsUtf8(std::string& out, std::string_view bytes);

} // namespace vq
