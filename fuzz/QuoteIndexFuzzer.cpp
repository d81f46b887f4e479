// SPDX-License-Identifier: GPL-3.0-or-later
// The quote index and quote names: the layout a file is read in, where each quote starts and ends,
// built from the line list and from the line buffer, against the rules written out plainly; and
// every name must give back its number.

#include "FuzzSupport.h"
#include "LineBuffer.h"
#include "LineList.h"
#include "QuoteIndex.h"
#include "QuoteName.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

struct ReferenceQuote {
    std::int32_t start;
    std::int32_t end; // fortune files only: the line after its last non-empty line
};

// The suite's layout: the first non-empty line starts quote 0; after it, a non-empty line that
// follows two or more empty lines starts the next quote.
std::vector<ReferenceQuote> referenceSuiteQuotes(const vq::LineList& lines) {
    std::vector<ReferenceQuote> quotes;
    std::size_t emptyRun = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            ++emptyRun;
            continue;
        }
        if (quotes.empty() || emptyRun >= 2)
            quotes.push_back({static_cast<std::int32_t>(i), 0});
        emptyRun = 0;
    }
    return quotes;
}

// Fortune files: a "%" line ends a quote; a quote runs from its first non-empty line to its last,
// and one without any is no quote.
std::vector<ReferenceQuote> referenceFortuneQuotes(const vq::LineList& lines) {
    std::vector<ReferenceQuote> quotes;
    std::vector<std::size_t> text; // the non-empty lines of the quote being read
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == lines.size() || lines[i] == "%") {
            if (!text.empty())
                quotes.push_back(
                    {static_cast<std::int32_t>(text.front()), static_cast<std::int32_t>(text.back() + 1)});
            text.clear();
        } else if (!lines[i].empty()) {
            text.push_back(i);
        }
    }
    return quotes;
}

bool isAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string referenceName(std::string_view firstLine, std::int32_t number) {
    while (firstLine.size() > 2 && !isAsciiAlnum(firstLine.front()))
        firstLine.remove_prefix(1);
    std::string name;
    for (const char c : firstLine)
        name += c == '[' ? '(' : c == ']' ? ')' : c;
    return name + " [" + std::to_string(number) + "]";
}

// The text between the first "[" and the first "]": one optional sign, then decimal digits, within
// the range of int.
std::optional<int> referenceNumber(std::string_view name) {
    const auto open = name.find('[');
    const auto close = name.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    std::string_view digits = name.substr(open + 1, close - open - 1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string probe = input.ConsumeRandomLengthString(32);
    const std::string text = input.ConsumeRemainingBytesAsString();

    FUZZ_CHECK(vq::quoteNumberFromName(probe) == referenceNumber(probe));

    const vq::LineList lines = vq::splitLines(text);
    const vq::QuoteIndex index = vq::buildQuoteIndex(lines);
    const vq::QuoteIndex fromBuffer = vq::buildQuoteIndex(vq::LineBuffer(text));
    FUZZ_CHECK(fromBuffer.QuoteStart == index.QuoteStart);
    FUZZ_CHECK(fromBuffer.QuoteCount == index.QuoteCount);
    FUZZ_CHECK(fromBuffer.QuoteEnd == index.QuoteEnd);
    FUZZ_CHECK(fromBuffer.layout == index.layout);
    FUZZ_CHECK(fromBuffer.QuoteNames.size() == index.QuoteNames.size());
    for (std::size_t q = 0; q < index.QuoteNames.size(); ++q)
        FUZZ_CHECK(fromBuffer.QuoteNames[q] == index.QuoteNames[q]);

    const bool fortune = vqfuzz::referenceIsFortune(lines);
    FUZZ_CHECK(index.layout == (fortune ? vq::QuoteLayout::Fortune : vq::QuoteLayout::Suite));
    const std::vector<ReferenceQuote> quotes =
        fortune ? referenceFortuneQuotes(lines) : referenceSuiteQuotes(lines);
    FUZZ_CHECK(index.QuoteCount == static_cast<std::int32_t>(quotes.size()));
    FUZZ_CHECK(index.QuoteStart.size() == quotes.size() + 1);
    FUZZ_CHECK(index.QuoteStart.back() == static_cast<std::int32_t>(lines.size()));
    FUZZ_CHECK(index.QuoteEnd.size() == (fortune ? quotes.size() : 0));
    FUZZ_CHECK(index.QuoteNames.size() == quotes.size());
    for (std::size_t q = 0; q < quotes.size(); ++q) {
        const auto number = static_cast<std::int32_t>(q);
        FUZZ_CHECK(index.QuoteStart[q] == quotes[q].start);
        FUZZ_CHECK(index.startOf(number) == quotes[q].start);
        const vq::LineRange range = index.linesOf(number);
        FUZZ_CHECK(range.first == quotes[q].start);
        FUZZ_CHECK(range.end == (fortune                 ? quotes[q].end
                                 : q + 1 < quotes.size() ? quotes[q + 1].start
                                                         : std::int64_t(lines.size())));
        const std::string_view name = index.QuoteNames[q];
        FUZZ_CHECK(name == referenceName(lines[static_cast<std::size_t>(quotes[q].start)], number));
        FUZZ_CHECK(vq::quoteNumberFromName(name) == number);
    }
    FUZZ_CHECK(index.startOf(-1) == 0);
    FUZZ_CHECK(index.startOf(index.QuoteCount + 1) == 0);
    return 0;
}
