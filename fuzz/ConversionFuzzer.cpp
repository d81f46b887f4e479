// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion in every layout, checked against itself: the line list path, the whole-text path and
// the file path that reads and writes in pieces of several sizes must give the same file, the same
// ".bak" copy, the same quote counter and the same progress reports, and leave nothing else behind.
// Every byte is kept: a NUL is a byte of its line. A text that starts with a UTF-16 byte order mark
// is checked against a plain reading of UTF-16: the copy holds its lines split on 16-bit units, the
// result converts its text as UTF-8.

#include "converter/QuoteFileConversion.h"
#include "fuzz/FuzzSupport.h"
#include "quotedata/LineList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto layout = static_cast<vq::InputLayout>(input.ConsumeIntegralInRange(0, 2));
    const std::size_t pickedChunk = input.ConsumeIntegralInRange<std::size_t>(1, 257);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::optional<vq::Utf16Order> utf16 = vqfuzz::referenceUtf16Mark(text);
    const std::string_view units = std::string_view(text).substr(utf16 ? 2 : 0);
    const vq::LineList lines =
        vq::splitLines(utf16 ? vqfuzz::referenceUtf16ToUtf8(units, *utf16) : text, vq::NulByte::InLine);
    const std::string backup =
        utf16 ? text.substr(0, 2) +
                    vqfuzz::referenceUtf16Written(vqfuzz::referenceUtf16Lines(units, *utf16), *utf16)
              : vq::joinLines(lines);

    std::vector<std::int64_t> listReports;
    const vq::ConvertedQuotes fromList =
        vq::convertQuotes(lines, layout, [&](std::int64_t counter) { listReports.push_back(counter); });

    std::vector<std::int64_t> textReports;
    const vq::ConvertedFile fromText =
        vq::convertQuoteText(text, layout, [&](std::int64_t counter) { textReports.push_back(counter); });
    FUZZ_CHECK(fromText.result == vq::joinLines(fromList.lines));
    FUZZ_CHECK(fromText.backup == backup);
    FUZZ_CHECK(fromText.quoteCounter == fromList.quoteCounter);
    FUZZ_CHECK(textReports == listReports);

    const std::string path = vqfuzz::scratchFile("quotes.txt");
    // One byte at a time only for short texts: it is slow, and a longer text adds nothing to it.
    // Texts are never longer than 4096 bytes, so 4096 reads as the default piece size does.
    std::vector<std::size_t> chunks{2, 3, pickedChunk, 4096};
    if (text.size() <= 512)
        chunks.push_back(1);
    for (const std::size_t chunk : chunks) {
        vqfuzz::writeFile(path, text);
        std::vector<std::int64_t> fileReports;
        const std::int64_t counter = vq::convertQuoteFile(
            path, layout, [&](std::int64_t c) { fileReports.push_back(c); }, chunk);
        FUZZ_CHECK(counter == fromText.quoteCounter);
        FUZZ_CHECK(fileReports == textReports);
        FUZZ_CHECK(vqfuzz::readFile(path) == fromText.result);
        FUZZ_CHECK(vqfuzz::readFile(path + ".bak") == fromText.backup);
        // No temporary file is left; the lock file stays for the next conversion.
        FUZZ_CHECK(vqfuzz::folderEntries(vqfuzz::scratchFolder()) ==
                   (std::vector<std::string>{".quotes.txt.lock", "quotes.txt", "quotes.txt.bak"}));
    }
    return 0;
}
