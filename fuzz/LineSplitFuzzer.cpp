// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting, the first step of every reader of quote files: the line list, the line buffer the
// viewer keeps and the popup's line views must all give the lines a plain byte-by-byte reading of
// the rules gives, and a file must read back as the bytes written.

#include "FuzzSupport.h"
#include "LineBuffer.h"
#include "LineList.h"
#include "QuoteFileBlocks.h"

#include <cstdint>

namespace {

// The rules at their plainest: CR LF, a lone CR or a lone LF ends a line; a NUL ends the text; a
// last line without a line end is a line, a line end at the very end adds none.
vq::LineList referenceLines(std::string_view text) {
    vq::LineList lines;
    std::string current;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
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

    const vq::LineBuffer buffer{std::string(text)};
    FUZZ_CHECK(buffer.size() == expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        FUZZ_CHECK(buffer[i] == expected[i]);
    FUZZ_CHECK(buffer.text() == text.substr(0, text.find('\0')));
    FUZZ_CHECK(buffer == vq::LineBuffer(expected));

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
    FUZZ_CHECK(vq::readLineBuffer(path) == buffer);
    FUZZ_CHECK(vq::readLineList(path) == expected);
    return 0;
}
