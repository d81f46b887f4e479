// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerWindows.h"

#include "desktop/FailureDisplay.h"
#include "settings/DataFiles.h"
#include "viewer/AboutBox.h"
#include "viewer/FavouritesDialog.h"
#include "viewer/MainWindow.h"
#include "viewer/PopupSettingsDialog.h"
#include "viewer/SearchDialog.h"
#include "widgets/HelpWindow.h"
#include "widgets/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <utility>

namespace vq {

namespace {

constexpr const char* HelpDocumentName = "VEKQuote.html";

} // namespace

ViewerWindows::ViewerWindows(const std::string& quoteFile) : ViewerWindows(ViewerStart(quoteFile)) {}

ViewerWindows::ViewerWindows(ViewerStart start) : settings_(std::move(start.settings)) {
    // The first book is still being read while the main window is built; its first quote is on
    // show before any other window exists.
    main_ = std::make_unique<MainWindow>(book_, settings_);
    guarded([&] { openFirstFile(start.firstBook); });

    QObject::connect(main_.get(), &MainWindow::openingFile, main_.get(), [this] {
        if (search_)
            search_->hide();
    });
    QObject::connect(main_.get(), &MainWindow::findRequested, main_.get(),
                     [this] { searchDialog().findQuote(); });
    // Modal: no other window of the viewer takes input until the dialog is closed.
    QObject::connect(main_.get(), &MainWindow::addToFavouritesRequested, main_.get(),
                     [this] { favouritesDialog().exec(); });
    // Not modal either: each change is written as it is made.
    QObject::connect(main_.get(), &MainWindow::popupSettingsRequested, main_.get(), [this] {
        PopupSettingsDialog& dialog = popupSettingsDialog();
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    });
    QObject::connect(main_.get(), &MainWindow::aboutRequested, main_.get(), [this] {
        // Not modal: the viewer stays usable while the box is open.
        AboutBox& about = aboutBox();
        about.show();
        about.raise();
        about.activateWindow();
    });
    QObject::connect(main_.get(), &MainWindow::helpRequested, main_.get(), [this] { showHelp(); });
    QObject::connect(main_.get(), &MainWindow::exiting, main_.get(), [this] {
        if (help_)
            help_->close();
    });
    // The main window stands for the program: closing it ends the run, whatever else is open.
    QObject::connect(main_.get(), &MainWindow::closed, main_.get(), [] { QCoreApplication::exit(0); });
    main_->show();
}

ViewerWindows::~ViewerWindows() = default;

// No quote needs these until they are asked for, and each is a noticeable part of a start.

AboutBox& ViewerWindows::aboutBox() {
    if (!about_)
        about_ = std::make_unique<AboutBox>();
    return *about_;
}

SearchDialog& ViewerWindows::searchDialog() {
    if (!search_)
        search_ = std::make_unique<SearchDialog>(book_, main_->contextMenu());
    return *search_;
}

FavouritesDialog& ViewerWindows::favouritesDialog() {
    if (!favourites_)
        favourites_ = std::make_unique<FavouritesDialog>(book_, settings_);
    return *favourites_;
}

PopupSettingsDialog& ViewerWindows::popupSettingsDialog() {
    if (!popupSettings_)
        popupSettings_ = std::make_unique<PopupSettingsDialog>(book_, settings_);
    return *popupSettings_;
}

void ViewerWindows::setHelpDocument(const QString& path) {
    helpDocument_ = path;
}

void ViewerWindows::showHelp() {
    // Looked for each time help is asked for, in the session's languages in
    // turn: the English document where none of them has its own.
    const QString document =
        helpDocument_.isEmpty()
            ? findDataFileInLanguage(QString::fromLatin1(HelpDocumentName), QLocale::system().uiLanguages())
        : QDir::isAbsolutePath(helpDocument_) ? helpDocument_
                                              : findDataFile(helpDocument_);
    if (!help_)
        help_ = std::make_unique<HelpWindow>();
    help_->showContents(document);
}

void ViewerWindows::openFirstFile(BookReadAhead& firstBook) {
    FirstBook first;
    {
        WaitCursor hourglass;
        first = firstBook.take();
    }
    // Not the file it names, nor any file: the one remembered was read in its place.
    if (first.namedRefused)
        showFailure(*first.namedRefused);
    std::optional<FileFailure> failure;
    {
        WaitCursor hourglass;
        failure = book_.openRead(std::move(first.book));
    }
    // As designed, the placeholder quote stands in for a remembered file that cannot be read; the
    // user is told why, unless no file was named at all (a first run without a quote file at hand).
    // A file that has gone (a disk not mounted yet) is no error of this start: the window says it
    // on its status line instead of a box before it at every start.
    if (failure && settings_.quoteFileNamed())
        main_->showStatus(failureText(*failure).replace(u'\n', u' '));
}

} // namespace vq
