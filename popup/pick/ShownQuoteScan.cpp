// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/ShownQuoteScan.h"

#include "popup/pick/QuoteFileLines.h"
#include "quotedata/CaseFold.h"
#include "quotedata/LineEnds.h"
#include "quotedata/TextEncoding.h"
#include "quotedata/QuoteStartFinder.h"

#include <array>

namespace vq {

namespace {

// The quotes of one layout under the cap, counted in both encodings until the file's is known.
class LengthTally {
  public:
    explicit LengthTally(std::size_t maxLength) : maxLength_(maxLength) {}

    void add(const std::optional<ShownQuote>& quote) {
        if (!quote)
            return;
        const std::size_t number = quotes_++;
        if (maxLength_ == 0)
            return;
        for (const bool utf8 : {false, true}) {
            Count& count = counts_[utf8];
            const std::size_t length = quote->length.in(utf8);
            count.allowed += length <= maxLength_;
            if (number == 0 || length < count.shortestLength) {
                count.shortest = number;
                count.shortestLength = length;
            }
        }
    }

    void tell(ShownQuoteTally& tally) const {
        const Count& count = counts_[tally.utf8];
        tally.quotes = quotes_;
        tally.allowed = maxLength_ == 0 ? quotes_ : count.allowed;
        tally.shortest = count.shortest;
        tally.shortestLength = count.shortestLength;
    }

  private:
    struct Count {
        std::size_t allowed = 0;
        std::size_t shortest = 0;
        std::size_t shortestLength = 0;
    };
    std::size_t maxLength_;
    std::size_t quotes_ = 0;
    std::array<Count, 2> counts_; // read as Windows-1252, as UTF-8
};

} // namespace

namespace {

// With no cap, the quotes are counted where they start, as the viewer counts its quotes.
ShownQuoteTally countShownQuotes(QuoteFileBlocks& file, SuiteShownQuotes::Blocks blocks, bool tellEncoding) {
    QuoteStartFinder starts;
    ShownQuoteTally tally;
    std::size_t suiteQuotes = 0, fortuneQuotes = 0;
    bool previousEmpty = true; // so that a block at line 0 starts one
    forEachTextLine(
        file,
        [&](std::string_view line) {
            const QuoteStartFinder::Starts quoteStarts = starts.addLine(line);
            suiteQuotes += blocks == SuiteShownQuotes::Blocks::All ? previousEmpty && !line.empty()
                                                                    : quoteStarts.suite;
            fortuneQuotes += quoteStarts.fortune;
            previousEmpty = line.empty();
            ++tally.lines;
            return true;
        },
        tellEncoding ? &tally.utf8 : nullptr);
    tally.layout = starts.layout();
    tally.quotes = tally.allowed = tally.layout == QuoteLayout::Fortune ? fortuneQuotes : suiteQuotes;
    return tally;
}

} // namespace

ShownQuoteTally tallyShownQuotes(QuoteFileBlocks& file, SuiteShownQuotes::Blocks blocks, std::size_t maxLength,
                                 bool tellEncoding) {
    file.rewind();
    if (maxLength == 0)
        return countShownQuotes(file, blocks, tellEncoding);
    QuoteStartFinder starts;
    SuiteShownQuotes suite(blocks);
    FortuneShownQuotes fortune;
    LengthTally suiteTally(maxLength), fortuneTally(maxLength);
    ShownQuoteTally tally;
    // forEachTextLine's walk, with each block looked at once for bytes above ASCII: most blocks
    // have none, and need neither a check of their UTF-8 nor their characters counted line by line.
    std::string_view block;
    bool textEnded = false;
    while (file.next(block)) {
        const bool ascii = isAscii(block);
        tally.utf8 = tally.utf8 && (ascii || isValidUtf8(block));
        if (textEnded)
            continue;
        const std::string_view text = detail::textBeforeNul(block);
        textEnded = text.size() < block.size();
        detail::forEachLine(text, [&](const char* begin, const char* end) {
            const std::string_view line(begin, static_cast<std::size_t>(end - begin));
            const bool startsQuote = starts.addLine(line).suite;
            const TextLength length = ascii ? TextLength{line.size(), line.size()} : textLength(line);
            suiteTally.add(suite.addLine(line, length, startsQuote));
            fortuneTally.add(fortune.addLine(line, length));
            ++tally.lines;
        });
    }
    suiteTally.add(suite.finish());
    fortuneTally.add(fortune.finish());
    tally.layout = starts.layout();
    (tally.layout == QuoteLayout::Fortune ? fortuneTally : suiteTally).tell(tally);
    return tally;
}

FoundShownQuote findShownQuote(QuoteFileBlocks& file, QuoteLayout layout, SuiteShownQuotes::Blocks blocks,
                               std::size_t maxLength, bool utf8, std::size_t k, bool* wholeFileUtf8) {
    file.rewind();
    QuoteStartFinder starts;
    SuiteShownQuotes suite(blocks);
    FortuneShownQuotes fortune;
    FoundShownQuote found;
    std::size_t allowedSeen = 0, lines = 0;
    const auto isTheOne = [&](const std::optional<ShownQuote>& quote) {
        if (!quote)
            return false;
        if ((maxLength == 0 || quote->length.in(utf8) <= maxLength) && allowedSeen++ == k) {
            found.found = true;
            found.firstLine = quote->firstLine;
            return true;
        }
        ++found.number;
        return false;
    };
    const bool lengths = maxLength > 0;
    forEachTextLine(
        file,
        [&](std::string_view line) {
            const bool startsQuote = starts.addLine(line).suite;
            const TextLength length = lengths ? textLength(line) : TextLength{};
            ++lines;
            return !isTheOne(layout == QuoteLayout::Fortune ? fortune.addLine(line, length)
                                                            : suite.addLine(line, length, startsQuote));
        },
        wholeFileUtf8);
    if (!found.found && !isTheOne(layout == QuoteLayout::Fortune ? fortune.finish() : suite.finish()))
        found.firstLine = lines > 0 ? lines - 1 : 0;
    return found;
}

} // namespace vq
