/*
 * Fills itself with one palette colour, draws the bevel over that fill, and keeps one child inside
 * through insideRect, which setContent and resizeEvent both apply.
 */
#include "BevelPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace vq {

BevelPanel::BevelPanel(QPalette::ColorRole colour, int borderWidth, int bevelWidth, QWidget* parent)
    : QWidget(parent), borderWidth_(borderWidth), bevelWidth_(bevelWidth) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Auto-fill paints with the Window role, so the chosen colour is copied there.
    pal.setColor(QPalette::Window, pal.color(colour));
    setPalette(pal);
}

// The child must already have this panel as its parent, since the rectangle is in panel
// coordinates.
void BevelPanel::setContent(QWidget* child) {
    content_ = child;
    content_->setGeometry(insideRect());
}

QRect BevelPanel::insideRect() const {
    const int inset = borderWidth_ + bevelWidth_;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void BevelPanel::resizeEvent(QResizeEvent* event) {
    if (content_)
        content_->setGeometry(insideRect());
    QWidget::resizeEvent(event);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    if (bevelWidth_ <= 0)
        return;
    QPainter painter(this);
    const QRect bevel = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    qDrawShadePanel(&painter, bevel, palette(), true, bevelWidth_);
}

} // namespace vq
