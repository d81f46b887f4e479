// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a text pane's lines as it lays them out.

#include "viewer/PaneLines.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A pane with no frame, margin or scroll bars, so its text width is its own width.
std::unique_ptr<QPlainTextEdit> barePane() {
    auto pane = std::make_unique<QPlainTextEdit>();
    pane->setFrameShape(QFrame::NoFrame);
    pane->document()->setDocumentMargin(0);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return pane;
}

TEST(PaneLinesTest, WrappedLineGivesOneLinePerPieceInTheFileEncoding) {
    auto pane = barePane();
    // Wide enough for "Wrapped words" without its last letter only: the line breaks after "Wrapped ".
    const int width = QFontMetrics(pane->font()).horizontalAdvance(QStringLiteral("Wrapped word"));
    pane->resize(width, 200);
    for (const char* line : {"Short", "Wrapped words", "  Indent"})
        pane->appendPlainText(QString::fromUtf8(line));
    pane->appendPlainText(QStringLiteral("Caf\u00e9"));
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));

    EXPECT_EQ(vq::paneLinesAsLaidOut(*pane, vq::TextEncoding::Windows1252),
              (std::vector<std::string>{"Short", "Wrapped", "words", "  Indent", "Caf\xE9"}));
    EXPECT_EQ(vq::paneLinesAsLaidOut(*pane, vq::TextEncoding::Utf8).back(), "Caf\xC3\xA9");
}

struct PlainCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};
void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class PaneLinesPlainTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PaneLinesPlainTest, LinesOfUnwrappedText) {
    auto pane = barePane();
    pane->setPlainText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(vq::paneLinesAsLaidOut(*pane, vq::TextEncoding::Utf8), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaneLinesPlainTest,
                         testing::Values(PlainCase{"EmptyPaneHasNoLines", "", {}},
                                         PlainCase{"FinalLineBreakAddsNoLine", "one\n", {"one"}},
                                         PlainCase{"EmptyLineInsideStays", "one\n\ntwo", {"one", "", "two"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
