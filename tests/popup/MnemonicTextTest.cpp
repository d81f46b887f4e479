// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/MnemonicText.h"
#include "popup/MnemonicLabel.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using vq::MnemonicText;

// Checks how a caption with ampersands becomes drawn text. A table runs captions through the
// mnemonic rule and compares the remaining text and the offsets of the underlined characters;
// further tests split that result into lines and check the size the label takes from it. The steps
// build on each other: offsets refer to the text after ampersands are dropped, and splitting turns
// them into offsets within each line.
struct MnemonicCase {
    const char* name;
    QString caption;
    MnemonicText drawn;
    // GoogleTest finds this by argument and prints the case's name in a failure instead of the
    // struct's bytes.
    friend void PrintTo(const MnemonicCase& c, std::ostream* os) { *os << c.name; }
};

class MnemonicRule : public testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicRule, DropsSingleAmpersandsAndUnderlinesTheNextCharacter) {
    const auto& c = GetParam();
    const MnemonicText drawn = vq::applyMnemonicRule(c.caption);
    EXPECT_EQ(drawn.text, c.drawn.text);
    EXPECT_EQ(drawn.underlined, c.drawn.underlined);
}

// Offsets count in the drawn text: "&a b&c" becomes "a bc" with 0 and 3 underlined. Pairs are
// taken from the left, so "&&&x" is one "&" and then an underlined x at 1. An ampersand at the end
// or before a line break is dropped and underlines nothing. A character outside the basic plane
// takes two QChars but gives one offset.
INSTANTIATE_TEST_SUITE_P(Table, MnemonicRule,
                         testing::Values(MnemonicCase{"single", "a&b", {"ab", {1}}},
                                         MnemonicCase{"double", "a&&b", {"a&b", {}}},
                                         MnemonicCase{"alone", "&", {"", {}}},
                                         MnemonicCase{"trailing", "a&", {"a", {}}},
                                         MnemonicCase{"triple", "&&&x", {"&x", {1}}},
                                         MnemonicCase{"several", "&a b&c", {"a bc", {0, 3}}},
                                         MnemonicCase{"before_line_break", "a&\n\rb", {"a\n\rb", {}}},
                                         MnemonicCase{"outside_basic_plane",
                                                      QString::fromUtf8("&\U0001F600x"),
                                                      {QString::fromUtf8("\U0001F600x"), {0}}}),
                         [](const auto& info) { return info.param.name; });

TEST(DrawnLines, EachLineBreakPairIsOneBreakAndUnderlinesFollowTheirLine) {
    // The drawn text is "\n\rAB\n\r&\txy\n\r" with offsets 3 and 9. Its second and third lines
    // begin at 2 and 6, which leaves 1 and 3. The breaks at both ends each add an empty line,
    // hence four.
    const auto lines = vq::splitDrawnLines(vq::applyMnemonicRule("\n\rA&B\n\r&&\tx&y\n\r"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (MnemonicText{"", {}}));
    EXPECT_EQ(lines[1], (MnemonicText{"AB", {1}}));
    EXPECT_EQ(lines[2], (MnemonicText{"&\txy", {3}}));
    EXPECT_EQ(lines[3], (MnemonicText{"", {}}));

    // "\r\n" is one break, as are a lone "\n" and a lone "\r", while "\n\n" is two: a, b, c, d, an
    // empty line and e.
    EXPECT_EQ(vq::splitDrawnLines({"a\r\nb\nc\rd\n\ne", {}}).size(), 6u);
}

TEST(MnemonicLabel, SizesItselfToItsLinesAndFont) {
    vq::MnemonicLabel label("x");
    QFont font = label.font();
    font.setPixelSize(24);
    label.setFont(font);
    const QFontMetrics metrics(font);

    label.setText("\n\rshort\n\ra much longer line");
    // The empty line before the first break counts towards the height, and the longest line sets
    // the width.
    EXPECT_EQ(label.height(), 3 * metrics.height());
    EXPECT_NEAR(label.width(), metrics.horizontalAdvance("a much longer line"), 1);

    // What is drawn is measured, not the caption: "&&" is one "&", a tab reaches the next stop.
    label.setText("a&&b");
    EXPECT_NEAR(label.width(), metrics.horizontalAdvance("a&b"), 1);
    label.setText("a\tb");
    EXPECT_GE(label.width(), 8 * metrics.averageCharWidth());

    // The text stays the same from here on, so a smaller size can only come from the label
    // measuring itself again on the new font.
    const QSize at24 = label.size();
    font.setPixelSize(12);
    label.setFont(font);
    EXPECT_LT(label.width(), at24.width());
    EXPECT_EQ(label.height(), QFontMetrics(font).height());
}
