// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewerWindows.h"

#include "AboutBox.h"
#include "FailureDisplay.h"
#include "FavouritesDialog.h"
#include "MainWindow.h"
#include "SearchDialog.h"

ViewerWindows::ViewerWindows(const std::string& quoteFile) {
    main_ = std::make_unique<MainWindow>(book_, settings_);
    // The first quote is on show before any other window exists.
    vq::guarded([&] { book_.open(quoteFile.empty() ? settings_.quoteFile() : quoteFile); });
    about_ = std::make_unique<AboutBox>();
    search_ = std::make_unique<SearchDialog>(book_, main_->popupMenu());
    favourites_ = std::make_unique<FavouritesDialog>(book_, settings_);

    QObject::connect(main_.get(), &MainWindow::openingFile, search_.get(), &QWidget::hide);
    QObject::connect(main_.get(), &MainWindow::findRequested, search_.get(), &SearchDialog::findQuote);
    // Modal: no other window of the viewer takes input until the dialog is closed.
    QObject::connect(main_.get(), &MainWindow::addToFavouritesRequested, favourites_.get(), &QDialog::exec);
    QObject::connect(main_.get(), &MainWindow::aboutRequested, about_.get(), [this] {
        // Not modal: the viewer stays usable while the box is open.
        about_->show();
        about_->raise();
        about_->activateWindow();
    });
    main_->show();
}

ViewerWindows::~ViewerWindows() = default;
