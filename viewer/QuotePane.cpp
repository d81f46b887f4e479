// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/QuotePane.h"

#include <QPainter>
#include <QPen>

namespace vq {

void QuotePane::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // Just inside the border, in the palette's highlight, which every theme keeps apart from the
    // text and the face. Styles draw their own focus mark only round a frame of their own kind, and
    // some only after a key was pressed.
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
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
