// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/ShownQuoteScan.h"

#include "popup/pick/QuoteFileLines.h"
#include "quotedata/LineEnds.h"
#include "quotedata/QuoteStartFinder.h"
#include "quotedata/TextEncoding.h"

#include <array>

namespace vq {

namespace {

// The quotes of one layout under the cap, counted in both encodings until the file's is known.
class LengthTally {
  public:
    explicit LengthTally(std::size_t maxLength) : maxLength_(maxLength) {}

    // Quotes are numbered from 0 in the order they end. That number is what the shortest quote is
    // later reported by, so every quote must pass through here, too long or not.
    void add(const ShownQuote& quote) {
        const std::size_t number = quotes_++;
        if (maxLength_ == 0)
            return;
        count(counts_[0], number, quote.length.in(false));
        count(counts_[1], number, quote.length.in(true));
    }

    // To be called once the file has been read: tally.utf8 must already hold its final value, as
    // it picks which of the two counts is copied out.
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
    void count(Count& count, std::size_t number, std::size_t length) const {
        count.allowed += length <= maxLength_;
        // The first quote sets the shortest, since the length starts at 0 and nothing could be
        // less. After it only a strictly shorter one replaces it, so the first of equals stays:
        // lengths 40, 25, 25 under a cap of 30 give allowed 2, shortest 1, shortestLength 25.
        if (number == 0 || length < count.shortestLength) {
            count.shortest = number;
            count.shortestLength = length;
        }
    }

    std::size_t maxLength_;
    std::size_t quotes_ = 0;
    std::array<Count, 2> counts_; // read as Windows-1252, as UTF-8
};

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
            // For All, a block starts at a non-empty line after an empty one: the lines "", "a",
            // "b", "", "", "c" count 2. findShownQuote must meet the same quotes, as its k indexes
            // into this count.
            suiteQuotes +=
                blocks == SuiteShownQuotes::Blocks::All ? previousEmpty && !line.empty() : quoteStarts.suite;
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

ShownQuoteTally tallyShownQuotes(QuoteFileBlocks& file, SuiteShownQuotes::Blocks blocks,
                                 std::size_t maxLength, bool tellEncoding) {
    file.rewind();
    if (maxLength == 0)
        return countShownQuotes(file, blocks, tellEncoding);
    QuoteStartFinder starts;
    SuiteShownQuotes suite(blocks);
    FortuneShownQuotes fortune;
    LengthTally suiteTally(maxLength), fortuneTally(maxLength);
    ShownQuoteTally tally;
    forEachTextLineAndLength(
        file,
        [&](std::string_view line, std::size_t continuations) {
            const std::size_t number = tally.lines++;
            // True means that this line ended the quote before it, so quote() is read at once,
            // before the next block overwrites it.
            if (suite.addLine(line, number, starts.addLine(line).suite))
                suiteTally.add(suite.quote());
            if (fortune.addLine(line, number))
                fortuneTally.add(fortune.quote());
            // Added after addLine, because the first line of a quote resets its length and would
            // wipe out a count added earlier.
            if (continuations > 0) {
                suite.addContinuations(continuations);
                fortune.addContinuations(continuations);
            }
            return true;
        },
        &tally.utf8);
    // A last quote with no empty line or separator after it is ended only here.
    if (suite.finish())
        suiteTally.add(suite.quote());
    if (fortune.finish())
        fortuneTally.add(fortune.quote());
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
    // Tests each quote as it ends. Those passed over raise found.number, whatever their length,
    // while allowedSeen rises only for those that fit. With a cap of 30, lengths 40, 25, 28 and k
    // = 1, the third quote is found, with number 2.
    const auto isTheOne = [&](bool ended) {
        if (!ended)
            return false;
        const ShownQuote& quote = layout == QuoteLayout::Fortune ? fortune.quote() : suite.quote();
        if ((maxLength == 0 || quote.length.in(utf8) <= maxLength) && allowedSeen++ == k) {
            found.found = true;
            found.firstLine = quote.firstLine;
            return true;
        }
        ++found.number;
        return false;
    };
    // The layout is known by now, so only its own tracker is fed. The finder still sees every line
    // in order.
    const auto addLine = [&](std::string_view line, std::size_t continuations) {
        const bool startsQuote = starts.addLine(line).suite;
        const std::size_t number = lines++;
        const bool ended = layout == QuoteLayout::Fortune ? fortune.addLine(line, number)
                                                          : suite.addLine(line, number, startsQuote);
        if (continuations > 0) {
            if (layout == QuoteLayout::Fortune)
                fortune.addContinuations(continuations);
            else
                suite.addContinuations(continuations);
        }
        return !isTheOne(ended);
    };
    // Without a cap isTheOne never looks at a length, so the continuation bytes are passed as 0.
    if (maxLength > 0)
        forEachTextLineAndLength(file, addLine, wholeFileUtf8);
    else
        forEachTextLine(
            file, [&](std::string_view line) { return addLine(line, 0); }, wholeFileUtf8);
    // Once the quote is found, finish() is not called, so nothing overwrites the result. Otherwise
    // the quote that the file's end closes gets the same test. Failing that, a file of 3 lines
    // gives firstLine 2, an empty one 0.
    if (!found.found && !isTheOne(layout == QuoteLayout::Fortune ? fortune.finish() : suite.finish()))
        found.firstLine = lines > 0 ? lines - 1 : 0;
    return found;
}

} // namespace vq
