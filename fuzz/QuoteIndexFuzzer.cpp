// SPDX-License-Identifier: GPL-3.0-or-later
// A quote file as the viewer holds it, against the rules written out plainly: the layout it is read
// in, the lines of each quote, each quote's name as the lists show it (which must give back its
// number), what the pane shows of it, which quotes a search finds, and the index made in pieces
// against that of one walk over the lines. Names and the search go by characters of the file's
// encoding, decoded here on ICU's own routes (UTF-16 strings), not on the suite's UTF-8 ones.

#include "fuzz/FuzzSupport.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/QuoteIndex.h"
#include "quotedata/QuoteName.h"
#include "quotedata/QuoteSearch.h"
#include "quotedata/QuoteText.h"
#include "quotedata/TextEncoding.h"
#include "quotedata/Windows1252Characters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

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

// The characters of a line and the bytes each takes: every byte one in Windows-1252; in UTF-8 a
// whole sequence, or a byte that starts none as a character of its own that is no letter.
std::vector<std::pair<UChar32, std::size_t>> characters(std::string_view line, vq::TextEncoding encoding) {
    std::vector<std::pair<UChar32, std::size_t>> out;
    for (std::size_t at = 0; at < line.size();) {
        if (encoding == vq::TextEncoding::Windows1252) {
            out.emplace_back(vq::windows1252Character(static_cast<unsigned char>(line[at])), 1);
            ++at;
            continue;
        }
        const std::size_t length = vq::utf8SequenceLength(line.substr(at));
        if (length == 0) {
            out.emplace_back(-1, 1);
            ++at;
            continue;
        }
        const icu::UnicodeString one =
            icu::UnicodeString::fromUTF8(icu::StringPiece(line.data() + at, length));
        out.emplace_back(one.char32At(0), length);
        at += length;
    }
    return out;
}

std::string referenceName(std::string_view firstLine, std::int32_t number, vq::TextEncoding encoding) {
    const auto chars = characters(firstLine, encoding);
    std::size_t drop = 0;
    for (std::size_t i = 0; chars.size() - i > 2; ++i) {
        const UChar32 c = chars[i].first;
        if (c >= 0 && (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0)
            break;
        drop += chars[i].second;
    }
    std::string name;
    for (const char c : firstLine.substr(drop))
        name += c == '[' ? '(' : c == ']' ? ')' : c;
    return name + " [" + std::to_string(number) + "]";
}

// As the lists show a name: the text before " [number]" cut to the limit, never inside a character:
// in UTF-8 a cut moves back over at most three continuation bytes.
std::string referenceListName(const std::string& name, std::size_t limit, vq::TextEncoding encoding) {
    const std::size_t number = name.rfind(" [");
    if (number <= limit)
        return name;
    std::size_t cut = limit;
    while (encoding == vq::TextEncoding::Utf8 && cut > 0 && limit - cut < 3 &&
           (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut) + name.substr(number);
}

// Full case folding, then the composed normal form, on a UTF-16 string.
icu::UnicodeString folded(icu::UnicodeString text) {
    UErrorCode status = U_ZERO_ERROR;
    text.foldCase(U_FOLD_CASE_DEFAULT);
    return icu::Normalizer2::getNFCInstance(status)->normalize(text, status);
}

icu::UnicodeString decoded(std::string_view bytes, vq::TextEncoding encoding) {
    if (encoding == vq::TextEncoding::Utf8)
        return icu::UnicodeString::fromUTF8(
            icu::StringPiece(bytes.data(), static_cast<std::int32_t>(bytes.size())));
    icu::UnicodeString text;
    for (const char c : bytes)
        text.append(static_cast<UChar>(vq::windows1252Character(static_cast<unsigned char>(c))));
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
    const std::size_t pieceSize = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    FUZZ_CHECK(vq::quoteNumberFromName(probe) == referenceNumber(probe));

    // A UTF-8 byte order mark at the start is no text.
    std::string_view body = std::string_view(text).substr(0, text.find('\0'));
    if (body.starts_with("\xEF\xBB\xBF"))
        body.remove_prefix(3);
    const vq::LineList lines = vq::splitLines(body);
    const vq::QuoteFile file(text);
    FUZZ_CHECK(file.text() == body);

    // In pieces the index is that of one walk, cut wherever the pieces fall.
    const vq::QuoteIndex whole = vq::indexQuotesInPieces(body, SIZE_MAX);
    const vq::QuoteIndex pieces = vq::indexQuotesInPieces(body, pieceSize);
    FUZZ_CHECK(pieces.layout == whole.layout && pieces.starts.size() == whole.starts.size());
    for (std::size_t k = 0; k < whole.starts.size(); ++k)
        FUZZ_CHECK(pieces.starts[k] == whole.starts[k]);
    const vq::TextEncoding encoding =
        vq::isValidUtf8(body) ? vq::TextEncoding::Utf8 : vq::TextEncoding::Windows1252;
    const bool probeTyped = !probe.empty() && vq::isValidUtf8(probe);
    const icu::UnicodeString foldedProbe = folded(decoded(probe, vq::TextEncoding::Utf8));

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

        const std::string name = referenceName(quoteLines.front(), number, encoding);
        std::string listed;
        file.appendListName(listed, number, number, encoding);
        FUZZ_CHECK(listed == referenceListName(name, vq::ListNameLimit, encoding));
        FUZZ_CHECK(vq::quoteNumberFromName(listed) == number);
        std::string cut;
        vq::appendListName(cut, file.text().substr(file.startOf(number)), number, encoding, limit);
        FUZZ_CHECK(cut == referenceListName(name, limit, encoding));

        // The pane: the quote's lines, the empty ones only in a fortune file, each with "\n".
        std::string shown;
        for (const std::string& line : quoteLines)
            if (fortune || !line.empty())
                shown += line + '\n';
        FUZZ_CHECK(vq::shownQuoteText(bytes, {}, file.showsEmptyLines()) == shown);

        // Search: a line holds the probe, both folded; the probe is typed, so UTF-8.
        const bool holds = std::any_of(quoteLines.begin(), quoteLines.end(), [&](const std::string& line) {
            return probeTyped && !foldedProbe.isEmpty() &&
                   folded(decoded(line, encoding)).indexOf(foldedProbe) >= 0;
        });
        if (holds)
            holdingProbe.push_back(number);
    }
    if (probeTyped) {
        std::vector<std::int32_t> found;
        vq::findQuotes(file, encoding, probe, [&](std::int32_t q) { found.push_back(q); });
        FUZZ_CHECK(found == holdingProbe);
    }

    for (const std::int64_t outside :
         {std::int64_t{-1}, std::int64_t{file.count()}, std::int64_t{file.count()} + 1}) {
        FUZZ_CHECK(file.quote(outside).empty());
        FUZZ_CHECK(vq::shownQuoteText(file.quote(outside)).empty());
    }
    return 0;
}
