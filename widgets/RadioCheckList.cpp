// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RadioCheckList.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace vq {

namespace {
// Draws the item marks as radio buttons, so the list reads as a choice of one. A style whose radio
// button is larger than the row (Adwaita's) would have it cut: it is drawn at its own size and
// scaled into the row, whole. A list may take the window's face for its own; the mark keeps the
// face of a radio button, so that its circle shows on a dark window too.
class RadioMarkStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* given, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorItemViewItemCheck) {
            QProxyStyle::drawPrimitive(element, given, painter, widget);
            return;
        }
        QStyleOption markOption(*given);
        markOption.palette.setColor(QPalette::Base,
                                    QApplication::palette("QRadioButton").color(QPalette::Base));
        const QStyleOption* option = &markOption;
        const QSize own(pixelMetric(PM_ExclusiveIndicatorWidth, option, widget),
                        pixelMetric(PM_ExclusiveIndicatorHeight, option, widget));
        const int side = std::min(option->rect.width(), option->rect.height());
        if (own.width() <= side && own.height() <= side) {
            QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap mark(own * ratio);
        mark.setDevicePixelRatio(ratio);
        mark.fill(Qt::transparent);
        {
            QPainter markPainter(&mark);
            markPainter.setRenderHint(QPainter::Antialiasing);
            QStyleOption ownSize(*option);
            ownSize.rect = QRect(QPoint(0, 0), own);
            QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &ownSize, &markPainter, widget);
        }
        const QSize fitted = own.scaled(side, side, Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(option->rect.center());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, mark);
        painter->restore();
    }
};
} // namespace

RadioCheckList::RadioCheckList(QWidget* parent) : QListWidget(parent) {
    auto* style = new RadioMarkStyle();
    // setStyle() does not take ownership, so the parent is what deletes the style.
    style->setParent(this);
    setStyle(style);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemChanged, this, &RadioCheckList::itemStateChanged);
}

void RadioCheckList::setItems(const QStringList& texts) {
    updating_ = true;
    clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, rowHeight()));
    }
    chosen_ = -1;
    updating_ = false;
    setChosenIndex(texts.isEmpty() ? -1 : 0);
}

void RadioCheckList::setItemHeight(int height) {
    itemHeight_ = height;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, rowHeight()));
}

int RadioCheckList::rowHeight() const {
    return std::max(itemHeight_, fontMetrics().height());
}

QSize RadioCheckList::itemsExtent() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(i)->text()));
    // The mark, the room the style leaves around it and its text, and the focus frame's margins.
    const int mark = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return {mark + 4 * margin + widest + 2 * frameWidth(), rowHeight() * count() + 2 * frameWidth()};
}

void RadioCheckList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        setItemHeight(itemHeight_);
}

// The marks are rewritten even when the index is already chosen, which itemStateChanged() relies
// on, but the signal goes out only on a real change. An index out of range is ignored.
void RadioCheckList::setChosenIndex(int index) {
    if (index < 0 || index >= count())
        return;
    updating_ = true;
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(i == index ? Qt::Checked : Qt::Unchecked);
    updating_ = false;
    if (chosen_ != index) {
        chosen_ = index;
        emit chosenChanged(index);
    }
}

// With item 1 chosen, clearing its mark calls setChosenIndex(1), which checks it again without a
// signal. Other item changes, such as a new size hint, also arrive here and leave the choice as it
// was.
void RadioCheckList::itemStateChanged(QListWidgetItem* changed) {
    if (updating_)
        return;
    const int index = row(changed);
    // Checking an item chooses it; clearing the chosen one puts its mark straight back.
    if (changed->checkState() == Qt::Checked)
        setChosenIndex(index);
    else
        setChosenIndex(chosen_);
}

} // namespace vq
