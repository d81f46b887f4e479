// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text as the windows show it: nothing in it acts, a right-to-left name keeps to itself,
// and everything else stays as it is.
#include "text/DisplayText.h"

#include <gtest/gtest.h>

#include <string>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

struct DisplayCase {
    const char* name;
    std::string bytes; // a file name's bytes
    const char16_t* shown;
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class DisplayFileName : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayFileName, ShowsEveryCharacterThatWouldActAsAMarkOfItsOwn) {
    EXPECT_EQ(vq::displayFileName(GetParam().bytes), QString::fromUtf16(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayFileName,
    testing::Values(
        DisplayCase{"plain", "/home/user/Quote file-1 (copy).txt", u"/home/user/Quote file-1 (copy).txt"},
        DisplayCase{"empty", "", u""},
        // Markup is the widget's to leave alone (plain text format); here it is only text.
        DisplayCase{"markup", "<b>BOLD</b><img src=x.png>&amp;", u"<b>BOLD</b><img src=x.png>&amp;"},
        DisplayCase{"utf8_and_emoji", "caf\xc3\xa9 \xf0\x9f\x98\x80", u"caf\u00e9 \U0001F600"},
        // Each control as the picture Unicode has for it: a line break, ESC, BEL, NUL, a tab.
        DisplayCase{"c0_controls", std::string("line\nbreak\x1b]0;T\x07\0\t", 18),
                    u"line\u240abreak\u241b]0;T\u2407\u2400\u2409"},
        DisplayCase{"delete", "a\x7f", u"a\u2421"},
        DisplayCase{"c1_controls", "\xc2\x80\xc2\x85\xc2\x9b\xc2\x9f", u"\ufffd\ufffd\ufffd\ufffd"},
        // Would read "xtxt.live": the override shows as a mark and reorders nothing.
        DisplayCase{"right_to_left_override",
                    "x\xe2\x80\xae"
                    "evil.txt",
                    u"x\ufffdevil.txt"},
        DisplayCase{"every_embedding_override_and_isolate",
                    "a\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8"
                    "\xe2\x81\xa9z",
                    u"a\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffdz"},
        DisplayCase{"line_and_paragraph_separators",
                    "a\xe2\x80\xa8"
                    "b\xe2\x80\xa9"
                    "c",
                    u"a\ufffdb\ufffdc"},
        // A Windows-1252 name: one mark for each byte that is no UTF-8, never a lone surrogate.
        DisplayCase{"no_utf8", "caf\xe9 \xff\xfe", u"caf\ufffd \ufffd\ufffd"},
        // Right-to-left text is isolated, so a caption's words and a message's full stop stay put.
        DisplayCase{"hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt",
                    u"\u2068\u05e9\u05dc\u05d5\u05dd.txt\u2069"},
        DisplayCase{"arabic_digits", "a\xd9\xa1\xd9\xa2", u"\u2068a\u0661\u0662\u2069"},
        DisplayCase{"right_to_left_mark_is_kept_inside",
                    "a\xe2\x80\x8f"
                    "b",
                    u"\u2068a\u200fb\u2069"},
        DisplayCase{"hebrew_with_an_override",
                    "\xd7\xa9\xe2\x80\xae"
                    "ab",
                    u"\u2068\u05e9\ufffdab\u2069"}),
    [](const auto& info) { return info.param.name; });

TEST(DisplayText, ALoneSurrogateIsAMarkAndAPairIsItsCharacter) {
    const QString pair = QString::fromUtf16(u"\U0001F600");
    EXPECT_EQ(vq::displayText(QChar(0xD83D) + QString("a") + QChar(0xDE00) + pair),
              QString::fromUtf16(u"\ufffda\ufffd") + pair);
    EXPECT_EQ(vq::displayText(QString(QChar(0xD83D))), QString::fromUtf16(u"\ufffd"));
}

TEST(DisplayText, EveryPrintableAsciiCharacterStaysAsItIs) {
    QString ascii;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        ascii += QChar(c);
    EXPECT_EQ(vq::displayText(ascii), ascii);
}

} // namespace
