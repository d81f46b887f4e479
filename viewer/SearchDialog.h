// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search dialog: lists the quotes of the file on show that hold a text, and shows the one the
// user picks. Made when first asked for and brought up by the Find command; not modal.

#include <QDialog>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace vq {

class QuoteBook;
class QuoteNameModel;

class SearchDialog : public QDialog {
    Q_OBJECT
  public:
    // `contextMenu` is the main window's context menu: this dialog's too, keys included.
    SearchDialog(QuoteBook& book, QMenu* contextMenu, QWidget* parent = nullptr);

    // The Find command's part here: brings the dialog up with the focus in the search box and an
    // empty result list; the last search text stays.
    void findQuote();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void search();
    void showPickedQuote();

    QuoteBook& book_;
    QMenu* contextMenu_;
    QLineEdit* searchBox_;
    QListView* results_;
    // The quotes found, in list order: a number a row (QuoteNameModel::QuoteNumberRole), their
    // names made as the list shows them.
    QuoteNameModel* found_;
    // Says, inside the empty result list, that a search found nothing.
    QLabel* nothingFound_;
};

} // namespace vq
