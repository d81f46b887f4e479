// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's two-pass block reader against the line list: at every buffer size the blocks are
// the file's bytes cut only after whole lines, the first pass counts the lines the line list has
// and tells the file's encoding and layout, and the second builds the caption that the popup's
// rules, applied plainly to the whole line list, give in either layout. A file that starts with a
// UTF-16 byte order mark is its text as UTF-8 throughout, by a plain reading of UTF-16.

#include "fuzz/FuzzSupport.h"
#include "popup/pick/PopupQuote.h"
#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/LineList.h"
#include "quotedata/TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The popup's choice of text for line r, as a scan back from r and a copy forward over the whole
// list: the scan stops below the first empty line that lies under some text (line 0 is never
// looked at); the copy runs from there to the first empty line after text, each line preceded by
// LF CR.
std::string referenceCaption(const vq::LineList& lines, std::size_t r) {
    bool textSeen = false;
    bool endFound = false;
    const auto look = [&](const std::string& line) {
        if (!line.empty())
            textSeen = true;
        else if (textSeen)
            endFound = true;
    };
    std::size_t i = r;
    while (i > 0 && !endFound) {
        look(lines[i]);
        --i;
    }
    std::size_t start = endFound ? i + 2 : 0;
    textSeen = endFound = false;
    std::string caption;
    for (i = start; i < lines.size() && !endFound; ++i) {
        look(lines[i]);
        caption += "\n\r";
        caption += lines[i];
    }
    return caption;
}

// The same for a fortune file: the quote that holds line r, or that a "%" line r ends, from its
// first non-empty line to its last, each line preceded by LF CR; a quote without text gives way to
// the nearest one with text above it, else below it.
std::string referenceFortuneCaption(const vq::LineList& lines, std::size_t r) {
    std::vector<std::vector<std::string>> quotes{{}};
    std::size_t holder = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == r)
            holder = quotes.size() - 1;
        if (lines[i] == "%")
            quotes.emplace_back();
        else
            quotes.back().push_back(lines[i]);
    }
    const auto caption = [&](std::size_t q) {
        const auto& quote = quotes[q];
        const auto first = std::find_if(quote.begin(), quote.end(), [](const auto& l) { return !l.empty(); });
        const auto last =
            std::find_if(quote.rbegin(), quote.rend(), [](const auto& l) { return !l.empty(); });
        std::string text;
        for (auto line = first; first != quote.end() && line != last.base(); ++line)
            text += "\n\r" + *line;
        return text;
    };
    if (!caption(holder).empty())
        return caption(holder);
    for (std::size_t q = holder; q-- > 0;)
        if (!caption(q).empty())
            return caption(q);
    for (std::size_t q = holder + 1; q < quotes.size(); ++q)
        if (!caption(q).empty())
            return caption(q);
    return {};
}

void checkBlocks(const std::string& path, std::string_view text, std::size_t bufferSize) {
    vq::QuoteFileBlocks file(path, bufferSize);
    std::string firstPass;
    for (int pass = 0; pass < 2; ++pass) {
        std::string joined;
        std::string_view block;
        std::string previous;
        while (file.next(block)) {
            FUZZ_CHECK(!block.empty());
            // A block ends after a line end, never between the CR and the LF of a pair.
            if (!previous.empty()) {
                FUZZ_CHECK(previous.back() == '\r' || previous.back() == '\n');
                FUZZ_CHECK(!(previous.back() == '\r' && block.front() == '\n'));
            }
            previous.assign(block);
            joined += block;
        }
        FUZZ_CHECK(joined == text);
        file.rewind();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t pickedBuffer = input.ConsumeIntegralInRange<std::size_t>(1, 300);
    const auto pick = input.ConsumeIntegral<std::uint32_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const std::string path = vqfuzz::scratchFile("popup.txt");
    vqfuzz::writeFile(path, bytes);
    const std::optional<vq::Utf16Order> utf16 = vqfuzz::referenceUtf16Mark(bytes);
    // A UTF-8 byte order mark at the start of the text is none of it.
    std::string text = utf16 ? vqfuzz::referenceUtf16ToUtf8(bytes.substr(2), *utf16) : bytes;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    const vq::LineList lines = vq::splitLines(text);
    const std::size_t r = lines.empty() ? 0 : pick % lines.size();
    const bool fortune = vqfuzz::referenceIsFortune(lines);
    const std::string expected = fortune ? referenceFortuneCaption(lines, r) : referenceCaption(lines, r);
    // The encoding is told from every byte of the file, those after a NUL included; UTF-16 is read
    // as UTF-8.
    const vq::TextEncoding encoding =
        vq::isValidUtf8(text) ? vq::TextEncoding::Utf8 : vq::TextEncoding::Windows1252;
    FUZZ_CHECK(!utf16 || encoding == vq::TextEncoding::Utf8);

    vq::LineViews views;
    vq::splitLineViews(text, views);
    FUZZ_CHECK(vq::popupCaption(views, r) == expected);
    // A line number past the end is the last line's.
    if (!lines.empty())
        FUZZ_CHECK(vq::popupCaption(views, lines.size() + pick % 3) ==
                   vq::popupCaption(views, lines.size() - 1));

    for (const std::size_t bufferSize :
         {std::size_t{1}, std::size_t{2}, pickedBuffer, std::size_t{1} << 16}) {
        checkBlocks(path, text, bufferSize);
        std::size_t drawnFrom = SIZE_MAX;
        const vq::PopupQuoteChoice choice = vq::choosePopupQuote(
            path,
            [&](std::size_t n) {
                drawnFrom = n;
                return n == 0 ? 0 : pick % n;
            },
            bufferSize);
        FUZZ_CHECK(drawnFrom == lines.size());
        FUZZ_CHECK(choice.lineCount == lines.size());
        FUZZ_CHECK(choice.r == r);
        FUZZ_CHECK(choice.caption == expected);
        FUZZ_CHECK(choice.encoding == encoding);
        FUZZ_CHECK(choice.layout == (fortune ? vq::QuoteLayout::Fortune : vq::QuoteLayout::Suite));
    }
    return 0;
}
