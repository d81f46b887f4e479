// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's streamed draw from a folder against the viewer's book of the same folder: whatever
// the files hold, at every buffer size the popup counts as many quotes as the book numbers, and
// quote n of its draw is the book's quote n: the same file, layout and first line, the caption the
// popup's rules give for that line, and the encoding the popup tells for that file alone.

#include "fuzz/FuzzSupport.h"
#include "popup/pick/PopupFolderQuote.h"
#include "popup/pick/PopupQuote.h"
#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/QuoteCollection.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The folder, emptied of the last run's files.
const std::string& freshFolder() {
    static const std::string folder = vqfuzz::scratchFile("folder");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directory(folder);
    return folder;
}

// How many lines of the file's text lie before quote q, as the popup numbers its lines.
std::size_t firstLineOf(const vq::QuoteFile& file, std::int32_t q) {
    vq::LineViews before;
    vq::splitLineViews(file.text().substr(0, file.startOf(q)), before);
    return before.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t pickedBuffer = input.ConsumeIntegralInRange<std::size_t>(1, 300);
    const auto pick = input.ConsumeIntegral<std::uint32_t>();
    const int files = input.ConsumeIntegralInRange<int>(1, 3);
    const std::string& folder = freshFolder();
    for (int f = 0; f < files; ++f) {
        const std::string bytes =
            f + 1 < files ? input.ConsumeRandomLengthString() : input.ConsumeRemainingBytesAsString();
        vqfuzz::writeFile(folder + "/" + std::string(1, static_cast<char>('a' + f)), bytes);
    }

    const vq::QuoteCollection book = vq::readQuoteFolder(folder);
    for (const std::size_t bufferSize : {std::size_t{1}, pickedBuffer, std::size_t{1} << 16}) {
        std::size_t drawnFrom = 0;
        const vq::PopupFolderChoice choice = vq::choosePopupFolderQuote(
            folder,
            [&](std::size_t n) {
                drawnFrom = n;
                return pick % n;
            },
            bufferSize);
        FUZZ_CHECK(choice.quoteCount == static_cast<std::size_t>(book.count()));
        if (book.count() == 0) {
            FUZZ_CHECK(drawnFrom == 0 && choice.file.empty() && choice.caption.empty());
            continue;
        }
        FUZZ_CHECK(drawnFrom == choice.quoteCount);
        FUZZ_CHECK(choice.number == pick % choice.quoteCount);
        const auto place = book.place(static_cast<std::int64_t>(choice.number));
        FUZZ_CHECK(place.has_value());
        const vq::QuoteCollection::Part& part = book.parts()[place->part];
        FUZZ_CHECK(choice.file == folder + "/" + part.name);
        FUZZ_CHECK(choice.layout == part.file.layout());
        const std::size_t r = firstLineOf(part.file, place->quote);
        FUZZ_CHECK(choice.r == r);
        vq::LineViews lines;
        vq::splitLineViews(part.file.text(), lines);
        FUZZ_CHECK(choice.caption == vq::popupCaption(lines, r));
        const vq::PopupQuoteChoice alone = vq::choosePopupQuote(
            choice.file, [](std::size_t) { return std::size_t{0}; }, bufferSize);
        FUZZ_CHECK(choice.encoding == alone.encoding);
    }
    return 0;
}
