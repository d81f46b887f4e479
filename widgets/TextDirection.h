// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in its own direction: each paragraph of a quote, and each name in a list, laid out by the
// Unicode bidirectional algorithm in the direction its first strong character gives it, and aligned
// at that side. A widget otherwise takes the direction of the desktop's language for all its text,
// and an Arabic or Hebrew quote would stand at the left edge of an English desktop.

#include <QStyledItemDelegate>

class QPlainTextEdit;

namespace vq {

// Lays out every paragraph of the edit box in its own direction, from now on.
void layOutParagraphsInTheirOwnDirection(QPlainTextEdit& edit);

// Draws each row of a view in the direction of its own text, as `inner` (the view's delegate
// before) draws it otherwise. The inner delegate stays the view's child.
class OwnDirectionDelegate : public QStyledItemDelegate {
  public:
    OwnDirectionDelegate(QAbstractItemDelegate* inner, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    QAbstractItemDelegate* inner_;
};

// Gives the view a delegate that draws each row in its own direction over the one it has.
void drawRowsInTheirOwnDirection(QAbstractItemView& view);

} // namespace vq
