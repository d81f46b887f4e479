// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons' pictures in the palette's colours: a line drawing takes the text colour of a light
// and of a dark palette alike, while its own colours stay.

#include "widgets/PaletteIcon.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The application palette with `text` as the button text colour, for as long as it lives.
class ButtonTextColour {
  public:
    explicit ButtonTextColour(const QColor& text) : before_(QApplication::palette()) {
        QPalette palette = before_;
        palette.setColor(QPalette::Active, QPalette::ButtonText, text);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
        QApplication::setPalette(palette);
    }
    ~ButtonTextColour() { QApplication::setPalette(before_); }

  private:
    QPalette before_;
};

QColor pixelAt(const QIcon& icon, QPoint at, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().pixelColor(at);
}

struct PaletteCase {
    const char* name;
    QColor text;
};

class PaletteIcon : public testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteIcon, LinesTakeTheButtonTextColourAndColoursStay) {
    const ButtonTextColour palette(GetParam().text);
    // The triangle of Next is a line drawing; the middle of the left-hand die is red, its outline the
    // text colour.
    const QIcon next = vq::paletteIcon(QStringLiteral(":/vekquote/icons/triangle-right.svg"));
    EXPECT_EQ(pixelAt(next, {8, 8}), GetParam().text);
    const QColor disabled = pixelAt(next, {8, 8}, QIcon::Disabled);
    EXPECT_NE(disabled, GetParam().text) << "not greyed when disabled";
    EXPECT_TRUE(disabled.red() == disabled.green() && disabled.green() == disabled.blue() &&
                disabled.alpha() > 0);
    const QIcon dice = vq::paletteIcon(QStringLiteral(":/vekquote/icons/dice.svg"));
    EXPECT_EQ(pixelAt(dice, {2, 14}), QColor(0xe0, 0x20, 0x20));
    EXPECT_EQ(pixelAt(dice, {0, 11}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteIcon,
                         testing::Values(PaletteCase{"light", QColor(Qt::black)},
                                         PaletteCase{"dark", QColor(0xee, 0xee, 0xee)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaletteIcon, OnlyCurrentColorIsReplaced) {
    EXPECT_EQ(vq::svgInColour(R"(<path fill="currentColor" stroke="#8b0000"/>)", QColor(0x12, 0x34, 0x56)),
              QByteArray(R"(<path fill="#123456" stroke="#8b0000"/>)"));
}

} // namespace
