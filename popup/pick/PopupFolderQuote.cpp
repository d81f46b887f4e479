// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupFolderQuote.h"

#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/LineEnds.h"
#include "quotedata/QuoteFolder.h"
#include "quotedata/QuoteStartFinder.h"

#include <stdexcept>
#include <vector>

namespace vq {

namespace {

struct CountedFile {
    std::string path;
    std::size_t quotes;
    QuoteLayout layout;
};

// Walks the lines of the text the viewer would hold of the file: up to its first NUL byte, UTF-16
// as UTF-8. `line(text)` returns false to stop. Also tells, when `utf8` is given, whether every
// byte of the file (those after a NUL too) is UTF-8, as choosePopupQuote tells the encoding.
template <typename LineFn> void forEachTextLine(QuoteFileBlocks& file, LineFn&& line, bool* utf8 = nullptr) {
    std::string_view block;
    bool textEnded = false;
    while (file.next(block)) {
        if (utf8)
            *utf8 = *utf8 && isValidUtf8(block);
        if (textEnded)
            continue;
        const std::string_view text = detail::textBeforeNul(block);
        textEnded = text.size() < block.size();
        bool wanted = true;
        detail::forEachLine(text, [&](const char* begin, const char* end) {
            wanted = line(std::string_view(begin, static_cast<std::size_t>(end - begin)));
            return wanted;
        });
        if (!wanted)
            textEnded = true;
        if (textEnded && !utf8)
            return;
    }
}

// The file's quotes by the rules of its layout, as QuoteFile counts them.
CountedFile countQuotes(const std::string& path, std::size_t bufferSize) {
    QuoteFileBlocks file(path, bufferSize);
    QuoteStartFinder finder;
    std::size_t suite = 0, fortune = 0;
    forEachTextLine(file, [&](std::string_view line) {
        const auto starts = finder.addLine(line);
        suite += starts.suite;
        fortune += starts.fortune;
        return true;
    });
    const QuoteLayout layout = finder.layout();
    return {path, layout == QuoteLayout::Fortune ? fortune : suite, layout};
}

} // namespace

PopupFolderChoice choosePopupFolderQuote(const std::string& folder, const RandomDraw& draw,
                                         std::size_t bufferSize) {
    const QuoteFolder listing = listQuoteFolder(folder);
    std::vector<CountedFile> files;
    PopupFolderChoice choice;
    for (const std::string& name : listing.names) {
        try {
            CountedFile counted = countQuotes(listing.pathOf(name), bufferSize);
            if (counted.quotes == 0)
                continue;
            choice.quoteCount += counted.quotes;
            files.push_back(std::move(counted));
        } catch (const std::runtime_error&) {
            // Unreadable: it adds no quote, as the viewer passes it over.
        }
    }
    if (choice.quoteCount == 0)
        return choice;

    choice.number = draw(choice.quoteCount);
    std::size_t quote = choice.number;
    auto drawn = files.begin();
    for (; quote >= drawn->quotes; ++drawn)
        quote -= drawn->quotes;
    choice.file = drawn->path;
    choice.layout = drawn->layout;

    // Where that quote starts, and the file's encoding, from every byte as for one file.
    QuoteFileBlocks file(drawn->path, bufferSize);
    QuoteStartFinder finder;
    std::size_t lineNumber = 0, startsSeen = 0;
    bool found = false, utf8 = true;
    forEachTextLine(
        file,
        [&](std::string_view line) {
            const auto starts = finder.addLine(line);
            if ((choice.layout == QuoteLayout::Fortune ? starts.fortune : starts.suite) &&
                startsSeen++ == quote) {
                choice.r = lineNumber;
                found = true;
            }
            ++lineNumber;
            return !found;
        },
        &utf8);
    // A file changed since it was counted shows its last line's quote instead.
    if (!found)
        choice.r = lineNumber > 0 ? lineNumber - 1 : 0;
    choice.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    choice.caption = popupCaption(file, choice.layout, choice.r);
    return choice;
}

} // namespace vq
