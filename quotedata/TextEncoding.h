// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote files are bytes. A file that starts with a UTF-16 byte order mark is UTF-16 in the byte
// order the mark names; any other file whose bytes are valid UTF-8 is shown as UTF-8, any other as
// Windows-1252, the code page such files come from. Telling which is byte logic; turning the bytes
// into text for the screen is the text codec's (settings/TextCodec.h).

#include <string_view>

namespace vq {

enum class TextEncoding { Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

bool isValidUtf8(std::string_view bytes);
TextEncoding detectEncoding(std::string_view bytes);

} // namespace vq
