// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteFileText.h"

#include "FileRead.h"

#include <string_view>

namespace vq {

QuoteFileText readQuoteFileText(const std::string& path, std::size_t limit) {
    QuoteFileText file{detail::readWholeFile<BigString>(path, limit), std::nullopt};
    file.utf16 = utf16OrderMark(file.text);
    if (file.utf16) {
        // The file's bytes go as soon as their text is made: the two are held together only here.
        const std::string_view units = std::string_view(file.text).substr(Utf16MarkSize);
        file.text = utf16ToUtf8<BigString>(units, *file.utf16);
    }
    return file;
}

} // namespace vq
