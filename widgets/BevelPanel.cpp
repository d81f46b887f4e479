// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BevelPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace vq {

namespace {
// Draws up to two bevels with a border between them and keeps one child inside. The layout in
// insideRect() and the drawing in paintEvent() work out the same widths separately, so a change to
// one needs the same change in the other.
int widthOf(BevelPanel::Bevel bevel, int width) {
    return bevel == BevelPanel::Bevel::None ? 0 : width;
}
} // namespace

BevelPanel::BevelPanel(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The automatic fill paints the Window role, so the chosen role's colour is copied into it.
    pal.setColor(QPalette::Window, pal.color(look_.colour));
    setPalette(pal);
}

void BevelPanel::setContent(QWidget* child) {
    content_ = child;
    content_->setGeometry(insideRect());
}

QRect BevelPanel::insideRect() const {
    // With both bevels on, bevelWidth 1 and borderWidth 2, each side loses 1 + 2 + 1 = 4.
    const int inset =
        widthOf(look_.outer, look_.bevelWidth) + look_.borderWidth + widthOf(look_.inner, look_.bevelWidth);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void BevelPanel::resizeEvent(QResizeEvent* event) {
    // A resize can come before setContent() has been called.
    if (content_)
        content_->setGeometry(insideRect());
    QWidget::resizeEvent(event);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    const int width = look_.bevelWidth;
    if (look_.outer != Bevel::None) {
        qDrawShadePanel(&painter, area, palette(), look_.outer == Bevel::Lowered, width);
        area.adjust(width, width, -width, -width);
    }
    area.adjust(look_.borderWidth, look_.borderWidth, -look_.borderWidth, -look_.borderWidth);
    if (look_.inner != Bevel::None)
        qDrawShadePanel(&painter, area, palette(), look_.inner == Bevel::Lowered, width);
}

} // namespace vq
