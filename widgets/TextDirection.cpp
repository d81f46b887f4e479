// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextDirection.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace vq {

namespace {
QStyleOptionViewItem inOwnDirection(const QStyleOptionViewItem& option, const QModelIndex& index) {
    QStyleOptionViewItem own(option);
    own.direction = index.data(Qt::DisplayRole).toString().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return own;
}
} // namespace

void layOutParagraphsInTheirOwnDirection(QPlainTextEdit& edit) {
    // The edit box gives its document its own direction; automatic, each paragraph takes its text's.
    QTextDocument* document = edit.document();
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    document->setDefaultTextOption(option);
}

OwnDirectionDelegate::OwnDirectionDelegate(QAbstractItemDelegate* inner, QObject* parent)
    : QStyledItemDelegate(parent), inner_(inner) {}

void OwnDirectionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    inner_->paint(painter, inOwnDirection(option, index), index);
}

QSize OwnDirectionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return inner_->sizeHint(inOwnDirection(option, index), index);
}

void drawRowsInTheirOwnDirection(QAbstractItemView& view) {
    view.setItemDelegate(new OwnDirectionDelegate(view.itemDelegate(), &view));
}

} // namespace vq
