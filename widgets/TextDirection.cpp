// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextDirection.h"

#include <QAbstractItemView>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace vq {

namespace {
QStyleOptionViewItem inOwnDirection(const QStyleOptionViewItem& option, const QModelIndex& index) {
    QStyleOptionViewItem own(option);
    own.direction =
        index.data(Qt::DisplayRole).toString().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return own;
}
} // namespace

namespace {
// The plain text layout gives each paragraph the direction of its text but aligns every one at the
// left. The alignment is applied as a line is drawn, so it is set on each paragraph's layout
// before the edit box draws or measures it, which it always asks for its extent first.
class OwnDirectionLayout : public QPlainTextDocumentLayout {
  public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        const QRectF extent = QPlainTextDocumentLayout::blockBoundingRect(block);
        if (QTextLayout* layout = block.layout()) {
            QTextOption option = layout->textOption();
            const Qt::Alignment side = block.text().isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
            if ((option.alignment() & Qt::AlignHorizontal_Mask) != side) {
                option.setAlignment((option.alignment() & ~Qt::AlignHorizontal_Mask) | side);
                layout->setTextOption(option);
            }
        }
        return extent;
    }
};
} // namespace

void layOutParagraphsInTheirOwnDirection(QPlainTextEdit& edit) {
    // A document of its own, laid out by the layout above, with everything the box set on its first.
    const QTextDocument* before = edit.document();
    auto* document = new QTextDocument(&edit);
    document->setDocumentLayout(new OwnDirectionLayout(document));
    QTextOption option = before->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    document->setDefaultTextOption(option);
    document->setDefaultFont(before->defaultFont());
    document->setDocumentMargin(before->documentMargin());
    document->setPlainText(before->toPlainText());
    edit.setDocument(document);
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
