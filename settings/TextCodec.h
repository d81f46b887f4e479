// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote files are bytes. A file that starts with a UTF-16 byte order mark is UTF-16 in the byte
// order the mark names; any other file whose bytes are valid UTF-8 is shown as UTF-8, any other as
// Windows-1252, the code page such files come from; text typed by the user goes back into a file
// by the same rule.

#include <QString>

#include <string>
#include <string_view>

namespace vq {

enum class TextEncoding { Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

bool isValidUtf8(std::string_view bytes);
TextEncoding detectEncoding(std::string_view bytes);

// UTF-16 bytes are decoded as vq::Utf16Decoder does; a byte order mark is text here, as in UTF-8.
QString decodeText(std::string_view bytes, TextEncoding encoding);
// Characters that Windows-1252 cannot hold become "?". UTF-16 gets the text's units as they are,
// without a byte order mark.
std::string encodeText(const QString& text, TextEncoding encoding);

} // namespace vq
