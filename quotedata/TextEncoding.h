// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote files are bytes. A file that starts with a UTF-16 byte order mark is UTF-16 in the byte
// order the mark names; any other file whose bytes are valid UTF-8 is shown as UTF-8, any other as
// Windows-1252, the code page such files come from. Telling which is byte logic; turning the bytes
// into text for the screen is the text codec's (settings/TextCodec.h).

#include <cstddef>
#include <string_view>

namespace vq {

enum class TextEncoding { Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

// The UTF-8 byte order mark (U+FEFF) that some editors put at the start of a file.
inline constexpr std::string_view Utf8OrderMark = "\xEF\xBB\xBF";

// The length of the valid UTF-8 sequence that `bytes` starts with: 1 to 4, or 0 when they start
// with none (a stray byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t utf8SequenceLength(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);
TextEncoding detectEncoding(std::string_view bytes);

} // namespace vq
