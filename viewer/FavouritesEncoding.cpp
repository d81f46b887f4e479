// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/FavouritesEncoding.h"

#include "files/FileFailure.h"
#include "quotedata/Utf16Text.h"
#include "quotedata/Windows1252Characters.h"
#include "text/TextCodec.h"

#include <QCoreApplication>

namespace vq {

EncodedFavourite encodeFavourite(const std::optional<std::string>& fileBytes, const QString& memo,
                                 const std::string& path) {
    if (!fileBytes)
        return {std::nullopt, encodeText(memo, TextEncoding::Utf8), false};
    const TextEncoding encoding = detectEncoding(*fileBytes);
    if (utf16OrderMark(*fileBytes) && fileBytes->size() % 2 != 0)
        throw FileFailure("Cannot create file " + path,
                          QCoreApplication::translate(
                              "vq::FavouritesDialog",
                              "The file is written in UTF-16 but ends in half a character (it has an odd "
                              "number of bytes), so nothing can be added after it without changing its "
                              "last line. It was left as it is. Open it in a text editor, save it again, "
                              "and add the quote once more.")
                              .toStdString());
    // UTF-8 and UTF-16 hold every character; what they cannot take is no character at all (half of
    // a surrogate pair pasted on its own), which goes in as U+FFFD. Only Windows-1252 lacks some.
    if (encoding != TextEncoding::Windows1252)
        return {fileBytes, encodeText(memo, encoding), false};
    if (auto memoBytes = encodeTextWhole(memo, encoding))
        return {fileBytes, std::move(*memoBytes), false};
    std::string utf8;
    utf8.reserve(fileBytes->size() + fileBytes->size() / 4);
    appendWindows1252AsUtf8(utf8, *fileBytes);
    return {std::move(utf8), encodeText(memo, TextEncoding::Utf8), true};
}

} // namespace vq
