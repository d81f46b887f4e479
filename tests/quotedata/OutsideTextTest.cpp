// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text on its way to the terminal: nothing printed acts, and every byte can be read back.
#include "quotedata/OutsideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TerminalCase {
    const char* name;
    std::string bytes;
    std::string printed;
};

void PrintTo(const TerminalCase& c, std::ostream* out) {
    *out << c.name;
}

class TerminalText : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalText, EscapesWhatWouldActAndKeepsTheRest) {
    EXPECT_EQ(vq::terminalText(GetParam().bytes), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalText,
    testing::Values(
        TerminalCase{"plain", "Quote file-1 (copy).txt", "Quote file-1 (copy).txt"},
        TerminalCase{"markup_is_only_text_here", "<b>BOLD</b>", "<b>BOLD</b>"},
        TerminalCase{"utf8_stays", "caf\xc3\xa9 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x98\x80",
                     "caf\xc3\xa9 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x98\x80"},
        // Sets the terminal's title, and with a different command could rewrite the screen.
        TerminalCase{"terminal_command", "\x1b]0;TITLE\x07", "\\x1B]0;TITLE\\x07"},
        TerminalCase{"line_ends_and_tab", "a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
        TerminalCase{"nul_and_delete", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        // CSI as one character: terminals that read eight-bit controls obey it.
        TerminalCase{"c1_control",
                     "\xc2\x9b"
                     "31m \xc2\x85",
                     "\\xC2\\x9B31m \\xC2\\x85"},
        TerminalCase{"right_to_left_override",
                     "x\xe2\x80\xae"
                     "evil.txt",
                     "x\\xE2\\x80\\xAEevil.txt"},
        TerminalCase{"every_embedding_and_isolate",
                     "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8"
                     "\xe2\x81\xa9",
                     "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD"
                     "\\xE2\\x81\\xA6\\xE2\\x81\\xA7\\xE2\\x81\\xA8\\xE2\\x81\\xA9"},
        TerminalCase{"line_and_paragraph_separators",
                     "a\xe2\x80\xa8"
                     "b\xe2\x80\xa9",
                     "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9"},
        // Marks that only make a name read right keep it readable.
        TerminalCase{"direction_marks_stay",
                     "\xe2\x80\x8f"
                     "a\xe2\x80\x8e",
                     "\xe2\x80\x8f"
                     "a\xe2\x80\x8e"},
        TerminalCase{"no_utf8", "caf\xe9 \xff \xc3", "caf\\xE9 \\xFF \\xC3"},
        TerminalCase{"overlong_and_surrogate", "\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},
        // Otherwise a name holding "\x1B" would read as one holding ESC.
        TerminalCase{"backslash", "a\\x1B\\", "a\\\\x1B\\\\"}),
    [](const auto& info) { return info.param.name; });

} // namespace
