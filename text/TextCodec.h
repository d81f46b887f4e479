// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote files are bytes, in one of the encodings of TextEncoding.h: they are turned into text for
// the screen by that encoding, and text typed by the user goes back into a file by the same rule.

#include "quotedata/TextEncoding.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace vq {

// UTF-16 bytes are decoded as vq::Utf16Decoder does; a byte order mark is text here, as in UTF-8.
QString decodeText(std::string_view bytes, TextEncoding encoding);
// Characters that Windows-1252 cannot hold become "?". UTF-16 gets the text's units as they are,
// without a byte order mark.
std::string encodeText(const QString& text, TextEncoding encoding);
// The same, or nothing when the encoding cannot hold every character of the text.
std::optional<std::string> encodeTextWhole(const QString& text, TextEncoding encoding);

} // namespace vq
