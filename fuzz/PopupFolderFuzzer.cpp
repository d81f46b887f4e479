// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's streamed draw from a folder against the viewer's book of the same folder: whatever
// the files hold, at every buffer size the popup counts as many quotes as the book numbers, and
// quote n of its draw is the book's quote n: the same file, layout and first line, the caption the
// popup's rules give for that line, and the encoding the popup tells for that file alone. Capped at
// a length, it draws among exactly the quotes whose captions are that short, counted from the
// caption itself, in order, and with none that short shows the first of the shortest.

#include "fuzz/FuzzSupport.h"
#include "popup/pick/PopupFolderQuote.h"
#include "popup/pick/PopupQuote.h"
#include "popup/pick/QuoteFileBlocks.h"
#include "quotedata/QuoteCollection.h"
#include "quotedata/TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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

// The length of what a caption shows, told from the caption alone: its lines are what follows each
// LF CR; the empty ones above and below its text are none of it; each line break between counts
// one, each character one in the file's encoding.
std::size_t shownLength(const std::string& caption, vq::TextEncoding encoding) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < caption.size();) {
        const std::size_t next = caption.find("\n\r", at + 2);
        lines.push_back(std::string_view(caption).substr(
            at + 2, (next == std::string::npos ? caption.size() : next) - at - 2));
        at = next == std::string::npos ? caption.size() : next;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty())
        ++first;
    std::size_t length = 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        length += i > first;
        for (std::string_view line = lines[i]; !line.empty(); ++length) {
            const std::size_t step = encoding == vq::TextEncoding::Utf8 ? vq::utf8SequenceLength(line) : 1;
            FUZZ_CHECK(step > 0);
            line.remove_prefix(step);
        }
    }
    return length;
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

    if (book.count() == 0)
        return 0;
    // Every quote's caption and its length, by the book.
    std::vector<std::string> captions;
    std::vector<std::size_t> lengths;
    for (std::int32_t n = 0; n < book.count(); ++n) {
        const auto place = book.place(n);
        const vq::QuoteCollection::Part& part = book.parts()[place->part];
        vq::LineViews lines;
        vq::splitLineViews(part.file.text(), lines);
        captions.push_back(vq::popupCaption(lines, firstLineOf(part.file, place->quote)));
        const vq::TextEncoding encoding = vq::choosePopupQuote(folder + "/" + part.name, [](std::size_t) {
                                              return std::size_t{0};
                                          }).encoding;
        lengths.push_back(shownLength(captions.back(), encoding));
    }
    vq::PopupDrawRules rules;
    rules.maxLength = 1 + (pick >> 16) % 40;
    std::vector<std::size_t> allowed;
    for (std::size_t n = 0; n < lengths.size(); ++n)
        if (lengths[n] <= rules.maxLength)
            allowed.push_back(n);
    const std::size_t shortest =
        static_cast<std::size_t>(std::min_element(lengths.begin(), lengths.end()) - lengths.begin());
    for (const std::size_t bufferSize : {std::size_t{1}, pickedBuffer, std::size_t{1} << 16}) {
        std::size_t drawnFrom = 0;
        const vq::PopupFolderChoice capped = vq::choosePopupFolderQuote(
            folder, rules,
            [&](std::size_t n) {
                drawnFrom = n;
                return pick % n;
            },
            bufferSize);
        FUZZ_CHECK(drawnFrom == allowed.size());
        const std::size_t expected = allowed.empty() ? shortest : allowed[pick % allowed.size()];
        FUZZ_CHECK(capped.number == expected);
        FUZZ_CHECK(capped.caption == captions[expected]);
    }
    return 0;
}
