// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file-name edit box with a browse button that opens a file dialog.

#include <QString>
#include <QWidget>

#include <memory>

class QFileDialog;
class QLineEdit;
class QToolButton;

namespace vq {

// The first item of a command line: leading blanks and control characters are skipped; characters
// inside double quotes are taken with their blanks and without the quotes; the item ends at the
// first blank or control character outside quotes.
QString firstCommandLineItem(const QString& text);

// The file a box's text names: the text itself when it names an existing file, else the first
// command-line item of it, so a name the dialog put in quotes loses them again.
QString fileNameFromBoxText(const QString& text);

// How the dialog's choice goes into the box: in double quotes when it holds a blank.
QString boxTextForChosenFile(const QString& path);

class FileNameBox : public QWidget {
    Q_OBJECT
  public:
    explicit FileNameBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void clear();
    // The file the text names (fileNameFromBoxText).
    QString fileName() const;

    // The title of the browse button's dialog, which also names the button for screen readers.
    void setDialogTitle(const QString& title);
    // The filter as the dialog shows it, and the patterns it lists, e.g. "Text Files (*.*)" and
    // "*.txt": the dialog would otherwise list what the shown text says.
    void setFilter(const QString& shownText, const QString& patterns);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* browseButton() const { return button_; }

    // The dialog the browse button opens, ready to run; tests look at it without running it.
    std::unique_ptr<QFileDialog> createDialog();

  public slots:
    void browse();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLineEdit* edit_;
    QToolButton* button_;
    QString dialogTitle_;
    QString filterText_;
    QString filterPatterns_;
};

} // namespace vq
