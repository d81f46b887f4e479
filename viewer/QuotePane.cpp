// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuotePane.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vq {

void QuotePane::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // Just inside the border, in the style's own focus mark and the palette's highlight, which
    // every style keeps apart from the text and the face.
    QPainter painter(viewport());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void QuotePane::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void QuotePane::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

} // namespace vq
