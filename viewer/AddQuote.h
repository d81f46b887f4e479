#pragma once
// The favourites dialog: offers the quote on show for editing and appends it to the favourites
// file. Made once at start-up, hidden, and shown modally by the Add to favourites command.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TAddQuoteFm : public QDialog {
    Q_OBJECT
  public:
    explicit TAddQuoteFm(QWidget* parent = nullptr);

    QPlainTextEdit* AddMemo;
    QWidget* Panel1;
    QPushButton* AddOK;
    QPushButton* AddCancel;

    // Refills the memo from the quote pane; runs at every opening.
    void FormActivate();
    // Appends the memo's text to the favourites file, reloads the quote file when it is that file,
    // and closes the dialog, whether or not the append could be done.
    void AddOKClick();
    void AddCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
};
