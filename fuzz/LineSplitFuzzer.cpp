// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting, the first step of every reader of quote files: the line list, the line walk the
// viewer splits its quotes by and the popup's line views must all give the lines a plain
// byte-by-byte reading of the rules gives, and a file must read back as the bytes written. The line
// list of the writers, which keeps a NUL as a byte of its line, and the lines of UTF-16 text, split
// on 16-bit units and in pieces of any size, are checked against plain readings too; the viewer's
// reading of a file gives UTF-16 as its UTF-8 and any other file as its bytes.

#include "fuzz/FuzzSupport.h"
#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/LineEnds.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/QuoteFileText.h"
#include "quotedata/Utf16Lines.h"

#include <cstdint>
#include <optional>

namespace {

// The rules at their plainest: CR LF, a lone CR or a lone LF ends a line; a NUL ends the text; a
// last line without a line end is a line, a line end at the very end adds none.
vq::LineList referenceLines(std::string_view text, vq::NulByte nul = vq::NulByte::EndsText) {
    vq::LineList lines;
    std::string current;
    for (std::size_t i = 0; i < text.size() && (text[i] != '\0' || nul == vq::NulByte::InLine); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        lines.push_back(current);
        current.clear();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vq::LineList expected = referenceLines(text);

    FUZZ_CHECK(vq::splitLines(text) == expected);
    const vq::LineList whole = referenceLines(text, vq::NulByte::InLine);
    FUZZ_CHECK(vq::splitLines(text, vq::NulByte::InLine) == whole);
    FUZZ_CHECK(vq::splitLines(vq::joinLines(whole), vq::NulByte::InLine) == whole);
    FUZZ_CHECK(vq::linesWithCrLf(text) == vq::joinLines(whole));

    // The bytes as UTF-16 of either order: split whole and in pieces, whatever the cuts, and written
    // back, a mark in front.
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        const std::vector<std::string> lines = vqfuzz::referenceUtf16Lines(text, order);
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, text.size() / 2 + 1}) {
            vq::Utf16LineSplitter splitter(order);
            std::vector<std::string> found;
            const auto line = [&](std::string_view l) { found.emplace_back(l); };
            for (std::size_t at = 0; at < text.size(); at += piece)
                splitter.feed(text.substr(at, piece), line);
            splitter.finish(line);
            FUZZ_CHECK(found == lines);
        }
        const std::string mark = order == vq::Utf16Order::LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
        FUZZ_CHECK(vq::utf16LinesWithCrLf(mark + std::string(text), order) ==
                   mark + vqfuzz::referenceUtf16Written(lines, order));
    }

    const std::string_view beforeNul = vq::detail::textBeforeNul(text);
    FUZZ_CHECK(beforeNul == text.substr(0, text.find('\0')));
    vq::LineList walked;
    vq::detail::forEachLine(beforeNul,
                            [&](const char* begin, const char* end) { walked.emplace_back(begin, end); });
    FUZZ_CHECK(walked == expected);

    vq::LineViews views{std::string_view("earlier line")};
    vq::splitLineViews(text, views);
    FUZZ_CHECK(views.size() == expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
        FUZZ_CHECK(views[i + 1] == expected[i]);

    // Written with CR LF after every line, the lines read back as they were.
    FUZZ_CHECK(vq::splitLines(vq::joinLines(expected)) == expected);

    // Through a file: the reader that sizes its buffer from the file gets every byte, NULs included.
    const std::string path = vqfuzz::scratchFile("lines.txt");
    vqfuzz::writeFile(path, text);
    FUZZ_CHECK(vq::readFileBytes(path) == text);
    FUZZ_CHECK(vq::readLineList(path) == expected);
    const vq::QuoteFileText file = vq::readQuoteFileText(path);
    const std::optional<vq::Utf16Order> utf16 = vqfuzz::referenceUtf16Mark(text);
    FUZZ_CHECK(file.utf16 == utf16);
    FUZZ_CHECK(std::string_view(file.text) ==
               (utf16 ? vqfuzz::referenceUtf16ToUtf8(text.substr(2), *utf16) : text));
    // The quote file the viewer holds: that text up to its first NUL, without a UTF-8 byte order
    // mark at its start.
    std::string_view held = vq::detail::textBeforeNul(file.text);
    if (held.starts_with("\xEF\xBB\xBF"))
        held.remove_prefix(3);
    FUZZ_CHECK(vq::readQuoteFile(path).text() == held);
    return 0;
}
