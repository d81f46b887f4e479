// SPDX-License-Identifier: GPL-3.0-or-later
// Where the popup's label draws each line: a left-to-right line from the left edge, a right-to-left
// one up to the right edge, whether the lines stay whole or are wrapped to a width.

#include "popup/MnemonicLabel.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The first and last columns with ink in the band of rows [top, bottom).
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom) {
    const QRgb background = image.pixel(0, 0);
    int first = image.width(), last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(MnemonicLabel, AlignsEachLineAtItsOwnStartSide) {
    const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    const QString english = QStringLiteral("An English line, longer than the Hebrew one");
    struct Case {
        const char* name;
        QString rightToLeft; // the second paragraph
        int wrapWidth;
        int rightToLeftLines; // as many lines as it takes
    };
    const Case cases[] = {{"whole lines", hebrew, 0, 1},
                          {"wrapped lines", (hebrew + u' ').repeated(12).trimmed(), 400, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vq::MnemonicLabel label(english + u'\n' + c.rightToLeft);
        QFont font = label.font();
        font.setPixelSize(16);
        label.setLayout(font, c.wrapWidth, 0);
        const QImage image = label.grab().toImage();
        const int lineHeight = QFontMetrics(font).height();
        ASSERT_GE(image.height(), lineHeight * (1 + c.rightToLeftLines)) << "the paragraph is wrapped";
        const auto [englishFirst, englishLast] = inkColumns(image, 0, lineHeight);
        ASSERT_GE(englishLast, 0);
        EXPECT_LE(englishFirst, 3) << "the English line starts at the left edge";
        for (int l = 1; l <= c.rightToLeftLines; ++l) {
            const auto [first, last] = inkColumns(image, l * lineHeight, (l + 1) * lineHeight);
            ASSERT_GE(last, 0) << "line " << l;
            EXPECT_GE(last, image.width() - 4) << "Hebrew line " << l << " starts at the right edge";
        }
        if (c.wrapWidth == 0) {
            const auto [first, last] = inkColumns(image, lineHeight, 2 * lineHeight);
            EXPECT_GT(first, image.width() / 3) << "and is not stretched across the label";
        }
    }
}

} // namespace
