#pragma once
// The search dialog: lists the quotes of the file on show that hold a text, and shows the one the
// user picks in the main window. Made once at start-up, hidden, and shown by the Find command.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vq {
class SpeedButton;
}

class TSearchQuotes : public QDialog {
    Q_OBJECT
  public:
    explicit TSearchQuotes(QWidget* parent = nullptr);

    QWidget* Panel1;
    QLineEdit* SQSearch;
    QPushButton* SQFind;
    vq::SpeedButton* CloseButton;
    QListWidget* MatchingQuotes;

    // The Find command's part here: brings the dialog up with the focus in the search box and an
    // empty result list; the last search text stays.
    void FindQuote();

    void SQFindClick();
    void MatchingQuotesClick();
    void CloseButtonClick();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
