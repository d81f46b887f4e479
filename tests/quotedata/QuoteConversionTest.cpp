// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteConversion.h"
#include "quotedata/LineList.h"

#include <gtest/gtest.h>

using vq::InputLayout;
using vq::LineList;
using Texts = std::vector<std::string>;

namespace {

// One row of the table, run through both parameterized tests: once as a list of lines, once as the
// bytes those lines join to.
struct ConversionCase {
    const char* name;
    InputLayout layout;
    // An entry holds no line end of its own, since the byte test joins the entries with CR LF and
    // the converter splits them again.
    LineList source;
    LineList result;
    // With OneQuotePerLine this counts the source lines, empty ones included. In the two separated
    // layouts it counts the gaps written, not the quotes: 12 quotes with 11 separators between
    // them give 11.
    std::int64_t counter;
    // Reports come at multiples of ten, with none for the final count. The separated layouts also
    // report 0 once at the start, unless the source has no lines at all.
    Texts progress;
};

// Each report of the count, as the converter's status line says it in English ("Quotes 20"): the
// cases read the counts at a glance.
std::string progressText(std::int64_t quoteCounter) {
    return "Quotes " + std::to_string(quoteCounter);
}

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

// n lines "q1".."qn", each followed by `separator` lines (none after the last).
LineList quotes(int n, const LineList& separator) {
    LineList lines;
    for (int i = 1; i <= n; ++i) {
        // The separator goes in before every line but the first, so quotes(3, {"%%"}) gives q1,
        // %%, q2, %%, q3.
        if (i > 1)
            lines.insert(lines.end(), separator.begin(), separator.end());
        lines.push_back("q" + std::to_string(i));
    }
    return lines;
}

// Builds the expected result of a separated layout: exactly two empty lines between neighbours,
// none before the first or after the last.
LineList withGaps(const LineList& source) {
    LineList lines;
    for (const auto& line : source) {
        // Compares addresses, not text, so a later line equal to the first still gets its gap.
        // This needs `line` to be a reference into `source`; a copy would never match. An empty
        // list never reaches front().
        if (&line != &source.front())
            lines.insert(lines.end(), {"", ""});
        lines.push_back(line);
    }
    return lines;
}

struct LineRun {
    vq::ConvertedQuotes converted;
    Texts progress;
};

LineRun convertLines(const LineList& source, InputLayout layout) {
    LineRun run;
    // The callback fills run.progress while the conversion runs. The result is assigned to the
    // other member afterwards, so the reports collected stay.
    run.converted =
        vq::convertQuotes(source, layout, [&](std::int64_t n) { run.progress.push_back(progressText(n)); });
    return run;
}

} // namespace

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheResultCounterAndProgressTexts) {
    const auto& c = GetParam();
    const LineRun run = convertLines(c.source, c.layout);
    EXPECT_EQ(run.converted.lines, c.result);
    EXPECT_EQ(run.converted.quoteCounter, c.counter);
    EXPECT_EQ(run.progress, c.progress);
}

// The byte path that converts files must agree with the line-list rules in every case.
TEST_P(Conversion, FromBytesWritesTheSameLinesAndAnUnchangedCopy) {
    const auto& c = GetParam();
    Texts progress;
    const auto converted = vq::convertQuoteText(vq::joinLines(c.source), c.layout,
                                                [&](std::int64_t n) { progress.push_back(progressText(n)); });
    // The joined source already has CR LF after each line, so here the backup must equal the input
    // byte for byte.
    EXPECT_EQ(converted.backup, vq::joinLines(c.source));
    EXPECT_EQ(converted.result, vq::joinLines(c.result));
    EXPECT_EQ(converted.quoteCounter, c.counter);
    EXPECT_EQ(progress, c.progress);
}

// Ends between two tens on purpose: the counter reaches 25 while the last report stays at 20.
const LineList kTwentyFive = quotes(25, {});

// The digit ending each name tells the layout, in the order of the first three cases. In
// blank_runs_1 a run of empty lines becomes one gap of two, even at the start, but a run at the
// end is dropped. In percent_2 each line that is exactly "%%" becomes a gap, and the empty line
// after it vanishes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Conversion,
    testing::Values(
        ConversionCase{"empty_0", InputLayout::OneQuotePerLine, {}, {}, 0, {}},
        ConversionCase{"empty_1", InputLayout::BlankLineSeparated, {}, {}, 0, {}},
        ConversionCase{"empty_2", InputLayout::PercentLineSeparated, {}, {}, 0, {}},
        ConversionCase{"lines_0",
                       InputLayout::OneQuotePerLine,
                       {"a", "", "b"},
                       {"a", "", "", "", "", "", "b", "", ""},
                       3,
                       {}},
        ConversionCase{"blank_runs_1",
                       InputLayout::BlankLineSeparated,
                       {"", "a", "b", "", "", "c", ""},
                       {"", "", "a", "b", "", "", "c"},
                       2,
                       {"Quotes 0"}},
        ConversionCase{"percent_2",
                       InputLayout::PercentLineSeparated,
                       {"a", "%%", "", "b", "%%"},
                       {"a", "", "", "b", "", ""},
                       2,
                       {"Quotes 0"}},
        ConversionCase{"percent_with_blanks_is_text_2",
                       InputLayout::PercentLineSeparated,
                       {" %%", "%% ", "%%", "%%", "x"},
                       {" %%", "%% ", "", "", "", "", "x"},
                       2,
                       {"Quotes 0"}},
        ConversionCase{"blank_line_is_text_1",
                       InputLayout::BlankLineSeparated,
                       {"a", "  ", "b"},
                       {"a", "  ", "b"},
                       0,
                       {"Quotes 0"}},
        ConversionCase{"blank_line_is_text_2",
                       InputLayout::PercentLineSeparated,
                       {"a", " ", "b"},
                       {"a", " ", "b"},
                       0,
                       {"Quotes 0"}},
        ConversionCase{
            "only_empty_lines_1", InputLayout::BlankLineSeparated, {"", "", ""}, {}, 0, {"Quotes 0"}},
        ConversionCase{"progress_every_ten_0", InputLayout::OneQuotePerLine, kTwentyFive,
                       [] {
                           // withGaps does not fit here: in this layout the last quote is followed
                           // by two empty lines as well, so 25 lines become 75.
                           LineList r;
                           for (const auto& l : kTwentyFive)
                               r.insert(r.end(), {l, "", ""});
                           return r;
                       }(),
                       25, Texts{"Quotes 10", "Quotes 20"}},
        ConversionCase{"progress_every_ten_1", InputLayout::BlankLineSeparated, quotes(12, {"", "", ""}),
                       withGaps(quotes(12, {})), 11, Texts{"Quotes 0", "Quotes 10"}},
        ConversionCase{"progress_every_ten_2", InputLayout::PercentLineSeparated, quotes(21, {"%%"}),
                       withGaps(quotes(21, {})), 20, Texts{"Quotes 0", "Quotes 10", "Quotes 20"}}),
    [](const auto& info) { return info.param.name; });

// The backup holds the same lines but not the same bytes when the input ends its lines otherwise.
// The final CR closes "b" and starts no third line.
TEST(ConversionText, ReadsEveryLineEndAndWritesCrLf) {
    const auto converted = vq::convertQuoteText("a\rb\r", InputLayout::OneQuotePerLine);
    EXPECT_EQ(converted.backup, "a\r\nb\r\n");
    EXPECT_EQ(converted.result, "a\r\n\r\n\r\nb\r\n\r\n\r\n");
}

// Line ends the writer never produces: the copy and the result must still be what the line list
// of the file gives.
TEST(ConversionText, SplitsOddLineEndsAsTheLineListDoes) {
    const std::string longCrOnly = [] {
        std::string s;
        for (int i = 0; i < 5000; ++i)
            s += "line " + std::to_string(i) + (i % 7 ? "\r" : "\r\n\r\n");
        return s + "\n";
    }();
    // The explicit length keeps the bytes after the NUL. It also takes in the literal's closing
    // NUL, so that text ends with a line of one NUL byte and no line end.
    const std::string texts[] = {
        "",     "\n",       "\r",         "x",           "a\n\rb",   "a\r\n\r\n\r\nb",
        "%%\r", "\r\n%%\n", "a\n\n\nb\r", "a\rb\nc\r\n", longCrOnly, std::string("a\nb\0c\n%%\n", 10)};
    for (const auto& text : texts)
        for (const auto layout : {InputLayout::OneQuotePerLine, InputLayout::BlankLineSeparated,
                                  InputLayout::PercentLineSeparated}) {
            // By default the split stops at a NUL, which would leave only "a" and "b" of the last
            // text, while the converter carries on past it.
            const LineList lines = vq::splitLines(text, vq::NulByte::InLine);
            const auto converted = vq::convertQuoteText(text, layout);
            const auto expected = vq::convertQuotes(lines, layout);
            // Only the first 40 bytes go into the trace, as one of the texts runs to thousands of
            // lines.
            SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)) + " layout " +
                         std::to_string(int(layout)));
            EXPECT_EQ(converted.backup, vq::joinLines(lines));
            EXPECT_EQ(converted.result, vq::joinLines(expected.lines));
            EXPECT_EQ(converted.quoteCounter, expected.quoteCounter);
        }
}
