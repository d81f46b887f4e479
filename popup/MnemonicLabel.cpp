// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/MnemonicLabel.h"

#include "desktop/Accessibility.h"
#include "popup/MnemonicText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vq {

MnemonicLabel::MnemonicLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setUp();
}

MnemonicLabel::MnemonicLabel(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), text_(text) {
    // Loading a font is a good part of a small program's start: only the one drawn is loaded.
    setFont(font);
    setUp();
}

void MnemonicLabel::setUp() {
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

// A changed font arrives here while setFont is still running, so a caller can measure the text by
// reading width() and height() right after it. The accessible name depends on the text alone and
// stays as it is.
void MnemonicLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void MnemonicLabel::setLayout(const QFont& font, int wrapWidth, int heightLimit) {
    wrapWidth_ = std::max(wrapWidth, 0);
    heightLimit_ = std::max(heightLimit, 0);
    if (font != this->font())
        setFont(font); // lays the text out with the new limits
    else
        relayout();
}

std::unique_ptr<QTextLayout> MnemonicLabel::layOut(const QString& text, const std::vector<int>& underlined,
                                                   int maxLines) const {
    const QFontMetrics metrics(font());
    QTextOption option;
    option.setWrapMode(wrapWidth_ > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Each line in its own direction, the order of its characters by the bidirectional algorithm;
    // laid out from the left edge, and moved to its start side once the widest line is known.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTabStopDistance(8 * metrics.averageCharWidth());
    QTextCharFormat underline;
    underline.setFontUnderline(true);

    auto layout = std::make_unique<QTextLayout>(text, font());
    layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (const int at : underlined) {
        const int length = text[at].isHighSurrogate() ? 2 : 1;
        formats.append({at, length, underline});
    }
    layout->setFormats(formats);
    layout->beginLayout();
    for (int made = 0; made < maxLines; ++made) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        // Without a wrap width the label takes the width of its widest line.
        line.setLineWidth(wrapWidth_ > 0 ? wrapWidth_ : 1e6);
        line.setPosition(QPointF(0, made * lineHeight_));
    }
    layout->endLayout();
    return layout;
}

void MnemonicLabel::relayout() {
    const QFontMetrics metrics(font());
    lineHeight_ = metrics.height();
    const int maxLines = heightLimit_ > 0 ? std::max(heightLimit_ / std::max(lineHeight_, 1), 1)
                                          : std::numeric_limits<int>::max();

    lines_.clear();
    int shown = 0;
    const std::vector<MnemonicText> drawn = splitDrawnLines(applyMnemonicRule(text_));
    for (std::size_t d = 0; d < drawn.size() && shown < maxLines; ++d) {
        const QString& text = drawn[d].text;
        auto layout = layOut(text, drawn[d].underlined, maxLines - shown);
        const int made = std::max(layout->lineCount(), 1);
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        const bool whole = !last.isValid() || last.textStart() + last.textLength() >= text.size();
        if (shown + made < maxLines || (whole && d + 1 == drawn.size())) {
            lines_.push_back(std::move(layout));
            shown += made;
            continue;
        }
        // The last line there is room for says that more follows: it ends in "…", cut where the
        // rest of the text no longer fits.
        if (made > 1)
            lines_.push_back(layOut(text, drawn[d].underlined, made - 1));
        QString rest = last.isValid() ? text.mid(last.textStart()) : QString();
        if (whole)
            rest += QChar(0x2026);
        const int width = wrapWidth_ > 0 ? wrapWidth_ : std::numeric_limits<int>::max() / 2;
        lines_.push_back(layOut(metrics.elidedText(rest, Qt::ElideRight, width), {}, 1));
        shown = maxLines;
    }

    qreal width = 0;
    for (const auto& layout : lines_) {
        for (int l = 0; l < layout->lineCount(); ++l)
            width = std::max(width, layout->lineAt(l).naturalTextWidth());
    }
    // A right-to-left line ends at the right edge, where it begins. A text layout does not turn the
    // alignment by itself.
    for (const auto& layout : lines_) {
        if (!layout->text().isRightToLeft())
            continue;
        for (int l = 0; l < layout->lineCount(); ++l) {
            QTextLine line = layout->lineAt(l);
            line.setPosition(QPointF(width - line.naturalTextWidth(), line.position().y()));
        }
    }
    extent_ = QSize(static_cast<int>(std::ceil(width)), lineHeight_ * shown);
    resize(extent_);
    update();
}

QString MnemonicLabel::shownText() const {
    QStringList shown;
    for (const auto& layout : lines_) {
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            shown << layout->text().mid(line.textStart(), line.textLength());
        }
    }
    return shown.join(u'\n');
}

void MnemonicLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    qreal y = (height() - extent_.height()) / 2;
    for (const auto& layout : lines_) {
        layout->draw(&painter, QPointF(0, y));
        y += lineHeight_ * std::max(layout->lineCount(), 1);
    }
}

} // namespace vq
