// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioCheckList.h"

#include <QProxyStyle>
#include <QStyleOption>

namespace vq {

namespace {
// Draws the item marks as radio buttons, so the list reads as a choice of one.
class RadioMarkStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    // Only the drawing changes: the items stay ordinary checkable ones, and the rule of one choice
    // is kept by RadioCheckList.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorItemViewItemCheck)
            element = PE_IndicatorRadioButton;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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

// Filling the list changes item data, which updating_ hides from itemStateChanged(). Resetting
// chosen_ to -1 makes chosenChanged(0) go out even if item 0 was chosen before; an empty list
// stays at -1 with no signal.
void RadioCheckList::setItems(const QStringList& texts) {
    updating_ = true;
    clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, itemHeight_));
    }
    chosen_ = -1;
    updating_ = false;
    setChosenIndex(texts.isEmpty() ? -1 : 0);
}

void RadioCheckList::setItemHeight(int height) {
    itemHeight_ = height;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, height));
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
