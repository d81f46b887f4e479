// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small quote files the viewer's tests share.

#include <string>

// Ten one-line quotes "Quote 0" ... "Quote 9", two empty lines after each.
inline std::string tenQuotes() {
    std::string bytes;
    for (int i = 0; i < 10; ++i)
        bytes += "Quote " + std::to_string(i) + "\r\n\r\n\r\n";
    return bytes;
}

// Four quotes: one with an inner empty line, one of two lines.
inline const std::string kFourQuotes = "Alpha one\r\nAlpha two\r\n\r\n\r\nBravo\r\n\r\n\r\n"
                                       "Charlie\r\n\r\nstill Charlie\r\n\r\n\r\nDelta\r\n";
