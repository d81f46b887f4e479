// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer as a whole: its settings, the quote book and the four windows over them. Making one
// starts the viewer; destroying it ends it.

#include "QuoteBook.h"
#include "ViewerSettings.h"

#include <memory>
#include <string>

class AboutBox;
class FavouritesDialog;
class MainWindow;
class SearchDialog;

class ViewerWindows {
  public:
    // Reads the settings and opens their quote file for the main window, then makes the other
    // windows, hidden, in their fixed order (About box, search dialog, favourites dialog), and
    // shows the main window. A failure on the way is shown, and the windows are made all the same.
    // A non-empty `quoteFile` (named on the command line) is opened instead of the settings' file,
    // and remembered on close as one chosen with Open; when it is no quote file that can be read,
    // the failure is shown and the settings' file opened, as if none had been named.
    explicit ViewerWindows(const std::string& quoteFile = {});
    // Deletes the windows again in the reverse order, the main window last, then the book.
    ~ViewerWindows();

    ViewerWindows(const ViewerWindows&) = delete;
    ViewerWindows& operator=(const ViewerWindows&) = delete;

    QuoteBook& book() { return book_; }
    ViewerSettings& settings() { return settings_; }
    MainWindow& mainWindow() { return *main_; }
    AboutBox& aboutBox() { return *about_; }
    SearchDialog& searchDialog() { return *search_; }
    FavouritesDialog& favouritesDialog() { return *favourites_; }

  private:
    void openFirstFile(const std::string& named);

    // In the order of making; members go in the reverse order.
    ViewerSettings settings_;
    QuoteBook book_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<AboutBox> about_;
    std::unique_ptr<SearchDialog> search_;
    std::unique_ptr<FavouritesDialog> favourites_;
};
