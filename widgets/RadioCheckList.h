// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check list in radio-button mode: exactly one item is chosen at all times. A click on an item's
// mark, or Space on the focused item, chooses it and clears the others; the chosen item cannot be
// cleared.

#include <QListWidget>
#include <QStringList>

namespace vq {

class RadioCheckList : public QListWidget {
    Q_OBJECT
  public:
    explicit RadioCheckList(QWidget* parent = nullptr);

    // Replaces the items; the first one is chosen.
    void setItems(const QStringList& texts);
    // The least height of a row; a row is never lower than its text, so that no letter is cut.
    void setItemHeight(int height);
    // The room every item needs to show whole, its mark and its text.
    QSize itemsExtent() const;

    int chosenIndex() const { return chosen_; }
    void setChosenIndex(int index);

  signals:
    void chosenChanged(int index);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void itemStateChanged(QListWidgetItem* item);
    int rowHeight() const;

    int chosen_ = -1;
    int itemHeight_ = 13;
    bool updating_ = false;
};

} // namespace vq
