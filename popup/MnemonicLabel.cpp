// SPDX-License-Identifier: GPL-3.0-or-later
#include "MnemonicLabel.h"

#include "Accessibility.h"
#include "MnemonicText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextCharFormat>

#include <cmath>

namespace vq {

MnemonicLabel::MnemonicLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setAccessibleRole(this, QAccessible::StaticText);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    relayout();
    nameAsDrawn();
}

void MnemonicLabel::setText(const QString& text) {
    text_ = text;
    relayout();
    nameAsDrawn();
}

void MnemonicLabel::nameAsDrawn() {
    // A screen reader says the lines as they are drawn: no prefix marks, no blank lines around them.
    QStringList lines;
    for (const MnemonicText& drawn : splitDrawnLines(applyMnemonicRule(text_)))
        lines << drawn.text;
    setAccessibleName(lines.join(u'\n').trimmed());
}

void MnemonicLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void MnemonicLabel::relayout() {
    const QFontMetrics metrics(font());
    lineHeight_ = metrics.height();
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Each line in its own direction, the order of its characters by the bidirectional algorithm.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setTabStopDistance(8 * metrics.averageCharWidth());
    QTextCharFormat underline;
    underline.setFontUnderline(true);

    lines_.clear();
    qreal width = 0;
    for (const MnemonicText& drawn : splitDrawnLines(applyMnemonicRule(text_))) {
        auto layout = std::make_unique<QTextLayout>(drawn.text, font());
        layout->setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (const int at : drawn.underlined) {
            const int length = drawn.text[at].isHighSurrogate() ? 2 : 1;
            formats.append({at, length, underline});
        }
        layout->setFormats(formats);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {
            line.setLineWidth(1e6); // never wraps: the label takes the width of its widest line
            line.setPosition(QPointF(0, 0));
            width = std::max(width, line.naturalTextWidth());
        }
        layout->endLayout();
        lines_.push_back(std::move(layout));
    }
    // Laid out again across the widest line, each aligned at its start side: a right-to-left line
    // ends at the right edge, where it begins. A text layout does not turn the alignment by itself.
    for (const auto& layout : lines_) {
        QTextOption own = layout->textOption();
        own.setAlignment(layout->text().isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
        layout->setTextOption(own);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
        }
        layout->endLayout();
    }
    extent_ = QSize(static_cast<int>(std::ceil(width)), lineHeight_ * static_cast<int>(lines_.size()));
    resize(extent_);
    update();
}

void MnemonicLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    qreal y = (height() - extent_.height()) / 2;
    for (const auto& layout : lines_) {
        layout->draw(&painter, QPointF(0, y));
        y += lineHeight_;
    }
}

} // namespace vq
