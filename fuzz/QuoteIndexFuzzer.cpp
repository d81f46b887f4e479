// SPDX-License-Identifier: GPL-3.0-or-later
// A quote file as the viewer holds it, against the rules written out plainly: the layout it is read
// in, the lines of each quote, each quote's name as the lists show it (which must give back its
// number), what the pane shows of it and which quotes a search finds.

#include "FuzzSupport.h"
#include "LineList.h"
#include "QuoteFile.h"
#include "QuoteName.h"
#include "QuoteSearch.h"
#include "QuoteText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>

namespace {

struct ReferenceQuote {
    std::size_t start; // its first line
    std::size_t end;   // the line after its last: in a fortune file, after its last non-empty line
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
        if (quotes.empty() || emptyRun >= 2) {
            if (!quotes.empty())
                quotes.back().end = i;
            quotes.push_back({i, 0});
        }
        emptyRun = 0;
    }
    if (!quotes.empty())
        quotes.back().end = lines.size();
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
                quotes.push_back({text.front(), text.back() + 1});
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

// As the lists show a name: the text before " [number]" cut to the limit, never inside a UTF-8
// character (a cut moves back over at most three continuation bytes).
std::string referenceListName(const std::string& name, std::size_t limit) {
    const std::size_t number = name.rfind(" [");
    if (number <= limit)
        return name;
    std::size_t cut = limit;
    while (cut > 0 && limit - cut < 3 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut) + name.substr(number);
}

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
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
    const std::size_t limit = input.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::string text = input.ConsumeRemainingBytesAsString();

    FUZZ_CHECK(vq::quoteNumberFromName(probe) == referenceNumber(probe));

    const vq::LineList lines = vq::splitLines(text);
    const vq::QuoteFile file(text);
    FUZZ_CHECK(file.text() == std::string_view(text).substr(0, text.find('\0')));

    const bool fortune = vqfuzz::referenceIsFortune(lines);
    FUZZ_CHECK(file.layout() == (fortune ? vq::QuoteLayout::Fortune : vq::QuoteLayout::Suite));
    const std::vector<ReferenceQuote> quotes =
        fortune ? referenceFortuneQuotes(lines) : referenceSuiteQuotes(lines);
    FUZZ_CHECK(file.count() == static_cast<std::int32_t>(quotes.size()));
    std::vector<std::int32_t> holdingProbe;
    for (std::size_t q = 0; q < quotes.size(); ++q) {
        const auto number = static_cast<std::int32_t>(q);
        const vq::LineList quoteLines(lines.begin() + static_cast<std::ptrdiff_t>(quotes[q].start),
                                      lines.begin() + static_cast<std::ptrdiff_t>(quotes[q].end));
        const std::string_view bytes = file.quote(number);
        FUZZ_CHECK(vq::splitLines(bytes) == quoteLines);
        FUZZ_CHECK(file.startOf(number) == static_cast<std::size_t>(bytes.data() - file.text().data()));
        // In the suite's layout the quotes' bytes follow each other to the end of the text.
        if (!fortune)
            FUZZ_CHECK(bytes.data() + bytes.size() == file.text().data() + file.startOf(number + 1));

        const std::string name = referenceName(quoteLines.front(), number);
        std::string listed;
        file.appendListName(listed, number, number);
        FUZZ_CHECK(listed == referenceListName(name, vq::ListNameLimit));
        FUZZ_CHECK(vq::quoteNumberFromName(listed) == number);
        std::string cut;
        vq::appendListName(cut, file.text().substr(file.startOf(number)), number, limit);
        FUZZ_CHECK(cut == referenceListName(name, limit));

        // The pane: the quote's lines, the empty ones only in a fortune file, each with "\n".
        std::string shown;
        for (const std::string& line : quoteLines)
            if (fortune || !line.empty())
                shown += line + '\n';
        FUZZ_CHECK(vq::shownQuoteText(bytes, {}, file.showsEmptyLines()) == shown);

        // Search: a line holds the probe, both lowered in A to Z only.
        const bool holds = std::any_of(quoteLines.begin(), quoteLines.end(), [&](const std::string& line) {
            return !probe.empty() && lowered(line).find(lowered(probe)) != std::string::npos;
        });
        if (holds)
            holdingProbe.push_back(number);
    }
    std::vector<std::int32_t> found;
    vq::findQuotes(file, probe, [&](std::int32_t q) { found.push_back(q); });
    FUZZ_CHECK(found == holdingProbe);

    for (const std::int64_t outside :
         {std::int64_t{-1}, std::int64_t{file.count()}, std::int64_t{file.count()} + 1}) {
        FUZZ_CHECK(file.quote(outside).empty());
        FUZZ_CHECK(vq::shownQuoteText(file.quote(outside)).empty());
    }
    return 0;
}
