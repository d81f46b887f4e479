// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer as a whole: its settings, the quote book and the windows over them, wired together
// here and nowhere else. Making one starts the viewer; closing its main window ends the run, and
// destroying it ends the viewer.

#include "viewer/QuoteBook.h"
#include "viewer/ViewerSettings.h"
#include "viewer/ViewerStart.h"

#include <QString>

#include <memory>
#include <string>

namespace vq {

class AboutBox;
class FavouritesDialog;
class HelpWindow;
class MainWindow;
class PopupSettingsDialog;
class SearchDialog;

class ViewerWindows {
  public:
    // Reads the settings and opens their quote file for the main window, and shows the main window.
    // The other windows (About box, search dialog, favourites dialog, popup settings, help) are made when
    // first asked for: what they keep from one showing to the next lives in the book and the settings. A
    // failure on the way is shown, and the main window is made all the same.
    // A non-empty `quoteFile` (named on the command line: a quote file or a folder of them) is
    // opened instead of the settings' file, and remembered on close as one chosen with Open; when it
    // is no quote file or folder that can be read,
    // the failure is shown and the settings' file opened, as if none had been named.
    explicit ViewerWindows(const std::string& quoteFile = {});
    // The same, from a start already made (its settings read, its first book being read).
    explicit ViewerWindows(ViewerStart start);
    // Deletes the windows again, the main window last, then the book.
    ~ViewerWindows();

    ViewerWindows(const ViewerWindows&) = delete;
    ViewerWindows& operator=(const ViewerWindows&) = delete;

    QuoteBook& book() { return book_; }
    ViewerSettings& settings() { return settings_; }
    MainWindow& mainWindow() { return *main_; }
    // Each made, hidden, on the first call.
    AboutBox& aboutBox();
    SearchDialog& searchDialog();
    FavouritesDialog& favouritesDialog();
    PopupSettingsDialog& popupSettingsDialog();

    // The help document Help shows instead of the one in the session's language, found beside the
    // program or installed; a relative name is looked for in those places.
    void setHelpDocument(const QString& path);
    // The help window, once Help has made it. Exit closes it with the main window.
    HelpWindow* helpWindow() const { return help_.get(); }

  private:
    void openFirstFile(BookReadAhead& firstBook);
    void showHelp();

    // Members go in the reverse order: every other window before the main window.
    ViewerSettings settings_;
    QuoteBook book_;
    std::unique_ptr<MainWindow> main_;
    // Made on first use.
    std::unique_ptr<AboutBox> about_;
    std::unique_ptr<SearchDialog> search_;
    std::unique_ptr<FavouritesDialog> favourites_;
    std::unique_ptr<PopupSettingsDialog> popupSettings_;
    std::unique_ptr<HelpWindow> help_;
    QString helpDocument_;
};

} // namespace vq
