// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/ShownQuotes.h"

namespace vq {

TextLength textLength(std::string_view line) {
    // Every byte but the continuation bytes of a UTF-8 sequence begins a character. The bytes are
    // taken in pieces of a fixed size, which the compiler counts in a few vector steps.
    constexpr std::size_t Piece = 32;
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    std::size_t n = line.size(), continuing = 0;
    for (; n >= Piece; p += Piece, n -= Piece) {
        unsigned char inPiece = 0;
        for (std::size_t i = 0; i < Piece; ++i)
            inPiece += (p[i] & 0xC0) == 0x80;
        continuing += inPiece;
    }
    for (; n > 0; --n)
        continuing += (*p++ & 0xC0) == 0x80;
    return {line.size(), line.size() - continuing};
}

} // namespace vq
