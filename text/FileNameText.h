// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names are bytes, the toolkit's are text. A name goes into text and back through this pair
// only, so it comes back as the very bytes it was, also where they are no valid UTF-8 (an old
// Windows-1252 name given on the command line).
//
// Qt's own file functions cannot reach such a name: they turn text into bytes as UTF-8, and so
// name another file. Reading and writing go by the bytes (RegularFile, AtomicFile).

#include <QString>

#include <string>
#include <string_view>

namespace vq {

// Valid UTF-8 is decoded; every byte of anything else stands as a lone surrogate U+DC80 to U+DCFF,
// which no valid text holds.
QString fileNameText(std::string_view bytes);
std::string fileNameBytes(const QString& text);

} // namespace vq
