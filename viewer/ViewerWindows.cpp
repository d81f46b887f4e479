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
    vq::guarded([&] { openFirstFile(quoteFile); });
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

void ViewerWindows::openFirstFile(const std::string& named) {
    if (!named.empty()) {
        try {
            book_.open(named);
            return;
        } catch (const std::exception& failure) {
            // Not the file it names, nor any file: the one remembered stays, and is opened.
            vq::showFailure(failure);
        }
    }
    // As designed, the placeholder quote stands in for a remembered file that cannot be read; the
    // user is told why, unless no file was named at all (a first run without a quote file at hand).
    const auto failure = book_.openRemembered(settings_.quoteFile());
    if (failure && settings_.quoteFileNamed())
        throw *failure;
}
