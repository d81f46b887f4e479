// SPDX-License-Identifier: GPL-3.0-or-later
// The one line rule on each width of code unit: the walk over a whole text, with the line end each
// line had (what a rewrite that keeps line ends writes back), and the splitter of a text read in
// pieces, which must find the same lines wherever the pieces are cut.
#include "quotedata/LineSplitter.h"
#include "quotedata/LineEnds.h"
#include "tests/support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

struct WalkCase {
    const char* name;
    std::u16string text;
    // Each line and the line end after it, in code units.
    std::vector<std::pair<std::u16string, std::u16string>> lines;
    bool bytesToo = true; // false where the units are no bytes
};
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

// `text` in the code units of one width: a byte a unit, or UTF-16 in `order`.
std::string encoded(std::u16string_view text, std::optional<vq::Utf16Order> order) {
    if (order)
        return vqtest::utf16Units(text, *order);
    std::string bytes;
    for (const char16_t u : text)
        bytes += static_cast<char>(u);
    return bytes;
}

template <typename Units>
std::vector<std::pair<std::string, std::string>> walked(std::string_view text, Units units) {
    std::vector<std::pair<std::string, std::string>> lines;
    vq::detail::forEachLine(text, units, [&](const char* begin, const char* end, const char* next) {
        lines.emplace_back(std::string(begin, end), std::string(end, next));
    });
    return lines;
}

template <typename Units>
std::vector<std::string> split(std::string_view text, std::size_t piece, Units units) {
    vq::LineSplitter<Units> splitter(units);
    std::vector<std::string> lines;
    const auto line = [&](std::string_view l) { lines.emplace_back(l); };
    for (std::size_t at = 0; at < text.size(); at += piece)
        splitter.feed(text.substr(at, piece), line);
    splitter.finish(line);
    return lines;
}

template <typename Units> void check(const WalkCase& c, std::optional<vq::Utf16Order> order, Units units) {
    const std::string text = encoded(c.text, order);
    std::vector<std::pair<std::string, std::string>> want;
    std::vector<std::string> wantLines;
    for (const auto& [line, end] : c.lines) {
        want.emplace_back(encoded(line, order), encoded(end, order));
        wantLines.push_back(want.back().first);
    }
    EXPECT_EQ(walked(text, units), want);
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, text.size() + 1})
        EXPECT_EQ(split(text, piece, units), wantLines) << "pieces of " << piece;
}

class LineRule : public testing::TestWithParam<WalkCase> {};

TEST_P(LineRule, FindsTheSameLinesAndLineEndsOnBytesAndOnUtf16UnitsOfEitherOrder) {
    const WalkCase& c = GetParam();
    if (c.bytesToo) {
        SCOPED_TRACE("bytes");
        check(c, std::nullopt, vq::ByteUnits{});
    }
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        SCOPED_TRACE(order == vq::Utf16Order::LittleEndian ? "UTF-16 little endian" : "UTF-16 big endian");
        check(c, order, vq::Utf16Units(order));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineRule,
    testing::Values(WalkCase{"every_kind_of_end",
                             u"a\r\nb\rc\nd",
                             {{u"a", u"\r\n"}, {u"b", u"\r"}, {u"c", u"\n"}, {u"d", u""}}},
                    WalkCase{"lf_cr_is_two_ends", u"a\n\rb", {{u"a", u"\n"}, {u"", u"\r"}, {u"b", u""}}},
                    WalkCase{"cr_then_crlf", u"\r\r\n", {{u"", u"\r"}, {u"", u"\r\n"}}},
                    WalkCase{"an_end_at_the_very_end_adds_no_line", u"ab\r\n", {{u"ab", u"\r\n"}}},
                    WalkCase{"lone_cr_at_the_very_end", u"ab\r", {{u"ab", u"\r"}}},
                    WalkCase{"nul_is_a_unit_of_its_line", u"a\0b\n\0"s, {{u"a\0b"s, u"\n"}, {u"\0"s, u""}}},
                    WalkCase{"empty", u"", {}},
                    WalkCase{"units_holding_cr_and_lf_bytes_end_no_line",
                             u"\u0D0A\u0A0D\n\u0D00",
                             {{u"\u0D0A\u0A0D", u"\n"}, {u"\u0D00", u""}},
                             false}),
    [](const auto& info) { return info.param.name; });

} // namespace
