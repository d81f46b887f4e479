// SPDX-License-Identifier: GPL-3.0-or-later
// The quote as a notification's body: the lines the window draws, never read as markup.

#include "popup/NotificationText.h"

#include <gtest/gtest.h>

namespace {

// Checks the text a notification carries for a quote. Each case gives a caption, the layout it was
// made for and whether the server reads markup, and compares the whole body that comes back. The
// layout decides whether ampersands follow the mnemonic rule, and markup decides whether the
// result is escaped afterwards.
struct BodyCase {
    const char* name;
    QString caption;
    vq::QuoteLayout layout;
    bool markup;
    QString body;
    friend void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }
};

class NotificationBody : public testing::TestWithParam<BodyCase> {};

TEST_P(NotificationBody, HoldsTheLinesTheWindowDraws) {
    const auto& c = GetParam();
    EXPECT_EQ(vq::notificationBody(c.caption, c.layout, c.markup), c.body);
}

using vq::QuoteLayout;
// Empty lines at both ends go, those inside stay, and each "\n\r" becomes "\n". In the Suite
// layout ampersands are resolved as in the window; in the Fortune layout they are plain text.
// Escaping must come last: "R&&amp;D" is drawn as "R&amp;D", which has to be sent as "R&amp;amp;D"
// for a server that reads markup to show the same characters.
INSTANTIATE_TEST_SUITE_P(Table, NotificationBody,
                         testing::Values(BodyCase{"lines_of_the_caption", "\n\rFirst\n\rSecond\n\r",
                                                  QuoteLayout::Suite, false, "First\nSecond"},
                                         BodyCase{"empty_line_inside_kept", "\n\rA\n\r\n\rB\n\r\n\r",
                                                  QuoteLayout::Suite, false, "A\n\nB"},
                                         BodyCase{"prefix_undone", "\n\rSalt &pepper &&co&",
                                                  QuoteLayout::Suite, false, "Salt pepper &co"},
                                         BodyCase{"fortune_ampersand_stays", "\n\rSalt &pepper &&co",
                                                  QuoteLayout::Fortune, false, "Salt &pepper &&co"},
                                         BodyCase{"plain_where_no_markup", "\n\r<b>bold</b> & co",
                                                  QuoteLayout::Fortune, false, "<b>bold</b> & co"},
                                         BodyCase{"escaped_where_markup", "\n\r<b>bold</b> & co",
                                                  QuoteLayout::Fortune, true,
                                                  "&lt;b&gt;bold&lt;/b&gt; &amp; co"},
                                         BodyCase{"entity_kept_as_text", "\n\rR&&amp;D &&lt;",
                                                  QuoteLayout::Suite, true, "R&amp;amp;D &amp;lt;"},
                                         BodyCase{"empty_quote", "", QuoteLayout::Suite, true, ""}),
                         [](const auto& info) { return info.param.name; });

} // namespace
