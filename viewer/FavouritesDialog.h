// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The favourites dialog: offers the quote on show for editing and appends it to the favourites
// file. Made when first asked for and shown modally by the Add to favourites command.

#include <QDialog>

#include <string>

class QPlainTextEdit;

namespace vq {

class QuoteBook;
class ViewerSettings;

class FavouritesDialog : public QDialog {
    Q_OBJECT
  public:
    // The favourites file lies in the settings' install folder.
    FavouritesDialog(QuoteBook& book, const ViewerSettings& settings, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Appends the memo's text to the favourites file, reloads the quote file when it is that file,
    // and closes the dialog. When the append cannot be done, the failure is shown and the dialog
    // stays open with its text.
    void append();
    // After an append that made a Windows-1252 file UTF-8, so that the user knows why it changed.
    void tellBecameUtf8(const std::string& path);

    QuoteBook& book_;
    const ViewerSettings& settings_;
    QPlainTextEdit* memo_;
};

} // namespace vq
