// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/QuoteNumberLabel.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

namespace vq {

namespace {
// Letters narrower than half their width, or smaller than 6 pixels, could not be read anyway.
constexpr int NarrowestStretch = 50;
constexpr int SmallestPixelSize = 6;
} // namespace

void QuoteNumberLabel::showNumber(qint64 number) {
    setText(QString::number(number));
    // A number that fits takes the toolbar's font, as every other label does.
    const QFont around = parentWidget() ? parentWidget()->font() : font();
    const int room = contentsRect().width();
    const int wide = QFontMetrics(around).horizontalAdvance(text());
    if (wide <= room || room <= 0) {
        if (testAttribute(Qt::WA_SetFont))
            setFont(QFont()); // nothing of its own: the font is the toolbar's again
        return;
    }
    QFont fitted = around;
    fitted.setStretch(std::max(NarrowestStretch, 100 * room / wide));
    // Where narrower letters are not enough, smaller ones of the same narrowness.
    for (int size = QFontInfo(fitted).pixelSize();
         size > SmallestPixelSize && QFontMetrics(fitted).horizontalAdvance(text()) > room;)
        fitted.setPixelSize(--size);
    setFont(fitted);
}

} // namespace vq
