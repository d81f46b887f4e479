// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteNumberLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace vq {

namespace {
// Letters narrower than half their width, or smaller than 6 pixels, could not be read anyway.
constexpr int NarrowestStretch = 50;
constexpr int SmallestPixelSize = 6;
} // namespace

QuoteNumberLabel::QuoteNumberLabel(QWidget* parent) : QLabel(parent), designFont_(font()) {}

void QuoteNumberLabel::showNumber(qint64 number) {
    setText(QString::number(number));
    fitText();
}

void QuoteNumberLabel::changeEvent(QEvent* event) {
    // The font the window gives the label is the one a number that fits is drawn in.
    if (event->type() == QEvent::FontChange && !fitting_) {
        designFont_ = font();
        fitText();
    }
    QLabel::changeEvent(event);
}

void QuoteNumberLabel::fitText() {
    QFont fitted = designFont_;
    const int room = contentsRect().width();
    const int wide = QFontMetrics(fitted).horizontalAdvance(text());
    if (wide > room && room > 0) {
        fitted.setStretch(std::max(NarrowestStretch, 100 * room / wide));
        // Where narrower letters are not enough, smaller ones of the same narrowness.
        for (int size = QFontInfo(fitted).pixelSize();
             size > SmallestPixelSize && QFontMetrics(fitted).horizontalAdvance(text()) > room;)
            fitted.setPixelSize(--size);
    }
    if (fitted == font())
        return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

} // namespace vq
