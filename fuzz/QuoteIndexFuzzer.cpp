// The quote index and quote names: where each quote starts, built from the line list and from the
// line buffer, against the rule written out plainly; and every name must give back its number.

#include "FuzzSupport.h"
#include "LineBuffer.h"
#include "LineList.h"
#include "QuoteIndex.h"
#include "QuoteName.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

// The first non-empty line starts quote 0; after it, a non-empty line that follows two or more
// empty lines starts the next quote.
std::vector<std::int32_t> referenceStarts(const vq::LineList& lines) {
    std::vector<std::int32_t> starts;
    std::size_t emptyRun = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            ++emptyRun;
            continue;
        }
        if (starts.empty() || emptyRun >= 2)
            starts.push_back(static_cast<std::int32_t>(i));
        emptyRun = 0;
    }
    return starts;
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
    FUZZ_CHECK(fromBuffer.QuoteNames == index.QuoteNames);

    const std::vector<std::int32_t> starts = referenceStarts(lines);
    FUZZ_CHECK(index.QuoteCount == static_cast<std::int32_t>(starts.size()));
    FUZZ_CHECK(index.QuoteStart.size() == starts.size() + 1);
    FUZZ_CHECK(index.QuoteStart.back() == static_cast<std::int32_t>(lines.size()));
    FUZZ_CHECK(index.QuoteNames.size() == starts.size());
    for (std::size_t q = 0; q < starts.size(); ++q) {
        const auto number = static_cast<std::int32_t>(q);
        FUZZ_CHECK(index.QuoteStart[q] == starts[q]);
        FUZZ_CHECK(index.startOf(number) == starts[q]);
        const std::string& name = index.QuoteNames[q];
        FUZZ_CHECK(name == referenceName(lines[static_cast<std::size_t>(starts[q])], number));
        FUZZ_CHECK(vq::quoteNumberFromName(name) == number);
    }
    FUZZ_CHECK(index.startOf(-1) == 0);
    FUZZ_CHECK(index.startOf(index.QuoteCount + 1) == 0);
    return 0;
}
