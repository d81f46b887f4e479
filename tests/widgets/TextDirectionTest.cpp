// SPDX-License-Identifier: GPL-3.0-or-later
// Text in its own direction: paragraphs of an edit box and rows of a list.
#include "widgets/TextDirection.h"

#include <QAbstractTextDocumentLayout>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Where the first character of each paragraph stands, as the box lays it out at its width.
std::vector<qreal> firstCharacterPlaces(QPlainTextEdit& edit) {
    std::vector<qreal> places;
    QTextDocument* document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);
        places.push_back(block.layout()->lineAt(0).cursorToX(0));
    }
    return places;
}

TEST(TextDirection, EachParagraphStandsAtTheStartSideOfItsOwnText) {
    QPlainTextEdit edit;
    edit.resize(500, 300);
    edit.show();
    vq::layOutParagraphsInTheirOwnDirection(edit);
    // English, Hebrew, Arabic with an English word inside, English with a Hebrew word inside.
    edit.setPlainText(QString::fromUtf8("Know thyself\n"
                                        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D\n"
                                        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 world\n"
                                        "Say \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D twice"));
    const std::vector<qreal> places = firstCharacterPlaces(edit);
    ASSERT_EQ(places.size(), 4u);
    const qreal middle = edit.viewport()->width() / 2.0;
    EXPECT_LT(places[0], middle) << "left to right, at the left as ever";
    EXPECT_GT(places[1], middle) << "Hebrew starts at the right";
    EXPECT_GT(places[2], middle) << "Arabic starts at the right, its English word inside it";
    EXPECT_LT(places[3], middle) << "an English paragraph stays at the left";
}

// Records the direction each row is drawn in.
class RecordingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    mutable std::vector<Qt::LayoutDirection> painted;
    void paint(QPainter*, const QStyleOptionViewItem& option, const QModelIndex&) const override {
        painted.push_back(option.direction);
    }
};

TEST(TextDirection, EachRowIsDrawnInTheDirectionOfItsText) {
    QStringListModel names({QStringLiteral("Plain [0]"),
                            QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D [1]"),
                            QString::fromUtf8("\xE2\x80\x94 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 [2]")});
    QListView view;
    view.setModel(&names);
    auto* recording = new RecordingDelegate(&view);
    view.setItemDelegate(recording);
    vq::drawRowsInTheirOwnDirection(view);
    QPixmap canvas(200, 100);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.direction = Qt::LeftToRight;
    for (int row = 0; row < 3; ++row)
        view.itemDelegate()->paint(&painter, option, names.index(row));
    EXPECT_EQ(recording->painted,
              (std::vector<Qt::LayoutDirection>{Qt::LeftToRight, Qt::RightToLeft, Qt::RightToLeft}));
}

} // namespace
