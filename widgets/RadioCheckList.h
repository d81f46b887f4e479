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
    void setItemHeight(int height);

    int chosenIndex() const { return chosen_; }
    void setChosenIndex(int index);

  signals:
    void chosenChanged(int index);

  private:
    void itemStateChanged(QListWidgetItem* item);

    int chosen_ = -1;
    int itemHeight_ = 13;
    bool updating_ = false;
};

} // namespace vq
