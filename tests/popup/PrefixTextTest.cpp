// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrefixText.h"
#include "PrefixLabel.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using vq::PrefixedText;

// One table row: the caption goes through applyPrefixRule, and drawn holds the expected text plus
// underline indexes counted in that text, after ampersands are dropped.
struct PrefixCase {
    const char* name;
    QString caption;
    PrefixedText drawn;
    // GoogleTest finds this friend by argument-dependent lookup, so a failure prints the case name
    // rather than the struct's bytes.
    friend void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }
};

class PrefixRule : public testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixRule, DropsSingleAmpersandsAndUnderlinesTheNextCharacter) {
    const auto& c = GetParam();
    const PrefixedText drawn = vq::applyPrefixRule(c.caption);
    EXPECT_EQ(drawn.text, c.drawn.text);
    EXPECT_EQ(drawn.underlined, c.drawn.underlined);
}

// In "&&&x" the first two ampersands make one literal "&" and the third marks x, now at index 1.
// The emoji takes two QChars but yields one index, that of its first half. Names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PrefixRule,
                         testing::Values(PrefixCase{"single", "a&b", {"ab", {1}}},
                                         PrefixCase{"double", "a&&b", {"a&b", {}}},
                                         PrefixCase{"alone", "&", {"", {}}},
                                         PrefixCase{"trailing", "a&", {"a", {}}},
                                         PrefixCase{"triple", "&&&x", {"&x", {1}}},
                                         PrefixCase{"several", "&a b&c", {"a bc", {0, 3}}},
                                         PrefixCase{"before_line_break", "a&\n\rb", {"a\n\rb", {}}},
                                         PrefixCase{"outside_basic_plane",
                                                    QString::fromUtf8("&\U0001F600x"),
                                                    {QString::fromUtf8("\U0001F600x"), {0}}}),
                         [](const auto& info) { return info.param.name; });

TEST(DrawnLines, EachLineBreakPairIsOneBreakAndUnderlinesFollowTheirLine) {
    // The rule runs first, giving underlines 3 and 9 in the whole text; splitting rebases them to
    // their lines, which start at 2 and 6, hence 1 and 3.
    const auto lines = vq::splitDrawnLines(vq::applyPrefixRule("\n\rA&B\n\r&&\tx&y\n\r"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (PrefixedText{"", {}}));
    EXPECT_EQ(lines[1], (PrefixedText{"AB", {1}}));
    EXPECT_EQ(lines[2], (PrefixedText{"&\txy", {3}}));
    EXPECT_EQ(lines[3], (PrefixedText{"", {}}));

    // CR LF counts once and LF LF twice, so the empty line before e is the sixth.
    EXPECT_EQ(vq::splitDrawnLines({"a\r\nb\nc\rd\n\ne", {}}).size(), 6u);
}

TEST(PrefixLabel, SizesItselfToItsLinesAndFont) {
    vq::PrefixLabel label("x");
    QFont font = label.font();
    font.setPixelSize(24);
    label.setFont(font);
    const QFontMetrics metrics(font);

    // The leading break adds an empty first line, hence three line heights.
    label.setText("\n\rshort\n\ra much longer line");
    EXPECT_EQ(label.height(), 3 * metrics.height());
    EXPECT_NEAR(label.width(), metrics.horizontalAdvance("a much longer line"), 1);

    // What is drawn is measured, not the caption: "&&" is one "&", a tab reaches the next stop.
    label.setText("a&&b");
    EXPECT_NEAR(label.width(), metrics.horizontalAdvance("a&b"), 1);
    label.setText("a\tb");
    EXPECT_GE(label.width(), 8 * metrics.averageCharWidth());

    // Taken with "a\tb" still set, so the comparison below differs only in font; setFont alone
    // must resize the label.
    const QSize at24 = label.size();
    font.setPixelSize(12);
    label.setFont(font);
    EXPECT_LT(label.width(), at24.width());
    EXPECT_EQ(label.height(), QFontMetrics(font).height());
}
