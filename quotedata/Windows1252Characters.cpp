// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/Windows1252Characters.h"

namespace vq {

// Looks each byte up as a character and writes that as one, two or three UTF-8 bytes; three
// suffice, as the table's highest value is 0x2122.
void appendWindows1252AsUtf8(std::string& out, std::string_view bytes) {
    for (const char ch : bytes) {
        const char16_t c = windows1252Character(static_cast<unsigned char>(ch));
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Byte 0x80 is 0x20AC, written as E2 82 AC.
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

} // namespace vq
