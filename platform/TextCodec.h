// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote files are bytes. A file whose bytes are valid UTF-8 is shown as UTF-8, any other as
// Windows-1252, the code page such files come from; text typed by the user goes back into a file
// by the same rule.

#include <QString>

#include <string>
#include <string_view>

namespace vq {

enum class TextEncoding { Utf8, Windows1252 };

bool isValidUtf8(std::string_view bytes);
TextEncoding detectEncoding(std::string_view bytes);

QString decodeText(std::string_view bytes, TextEncoding encoding);
// Characters that Windows-1252 cannot hold become "?".
std::string encodeText(const QString& text, TextEncoding encoding);

} // namespace vq
