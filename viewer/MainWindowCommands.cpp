// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window, once. The rows go in the toolbar's order, left to right.
#include "viewer/MainWindowCommands.h"

#include <QtGlobal>

#include <algorithm>

namespace vq {

std::span<const MainWindow::CommandRow> MainWindow::commands() {
    static constexpr CommandRow table[] = {
        {.command = Command::Open,
         .run = &MainWindow::openFile,
         .key = "Ctrl+O",
         .cancelsCountdown = true,
         .button = {.name = "NewFile",
                    .left = 2,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Select Quote File"),
                    .picture = "folder-open.svg"},
         //: File menu: opens a quote file.
         .mainMenuItem = {"Open1", QT_TRANSLATE_NOOP("vq::MainWindow", "Open")}},
        // A folder of quote files opened as one book; the menu's only, beside Open.
        {.command = Command::OpenFolder,
         .run = &MainWindow::openFolder,
         .cancelsCountdown = true,
         .mainMenuItem = {"OpenFolder1", QT_TRANSLATE_NOOP("vq::MainWindow", "Open Folder\u2026")}},
        {.command = Command::RandomQuote,
         .run = &MainWindow::showRandomQuote,
         .key = "Ctrl+R",
         .cancelsCountdown = true,
         .hintGoesAfterUse = true,
         .button = {.name = "NewQuote",
                    .left = 30,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Random Quote (Ctrl+R)"),
                    .picture = "dice.svg",
                    .disabledPicture = "dice-disabled.svg"},
         .mainMenuItem = {"RandomQuote1", QT_TRANSLATE_NOOP("vq::MainWindow", "Random Quote")},
         .contextItem = {"PopupRandom", QT_TRANSLATE_NOOP("vq::MainWindow", "New &Random Quote")}},
        {.command = Command::Back,
         .run = &MainWindow::back,
         .key = "Ctrl+L",
         .button = {.name = "Back",
                    .left = 57,
                    .picture = "arrow-left.svg",
                    .spokenName = QT_TRANSLATE_NOOP("vq::MainWindow", "Back"),
                    .spokenDescription =
                        QT_TRANSLATE_NOOP("vq::MainWindow", "Last Displayed Quote (Ctrl+L)")},
         //: Back to the quote shown before this one: a View menu item and the spoken name of the
         //: arrow button.
         .mainMenuItem = {"Back1", QT_TRANSLATE_NOOP("vq::MainWindow", "Back")},
         .contextItem = {"PopupBack", QT_TRANSLATE_NOOP("vq::MainWindow", "&Last Displayed Quote")}},
        {.command = Command::PreviousQuote,
         .run = &MainWindow::previousQuote,
         .key = "Ctrl+P",
         .cancelsCountdown = true,
         .hintGoesAfterUse = true,
         .button = {.name = "PrevQuote",
                    .left = 85,
                    .width = 16,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Show Previous Quote (Ctrl + P)"),
                    .picture = "triangle-left.svg"},
         //: View menu: the quote before this one in the file.
         .mainMenuItem = {"Previous1", QT_TRANSLATE_NOOP("vq::MainWindow", "Previous")},
         .contextItem = {"PopupPrevious", QT_TRANSLATE_NOOP("vq::MainWindow", "&Previous Quote")}},
        {.command = Command::NextQuote,
         .run = &MainWindow::nextQuote,
         .key = "Ctrl+N",
         .cancelsCountdown = true,
         .hintGoesAfterUse = true,
         .button = {.name = "NextQuote",
                    .left = 128,
                    .width = 16,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Show Next Quote (Ctrl + N)"),
                    .picture = "triangle-right.svg"},
         //: View menu: the quote after this one in the file.
         .mainMenuItem = {"Next1", QT_TRANSLATE_NOOP("vq::MainWindow", "Next")},
         .contextItem = {"PopupNext", QT_TRANSLATE_NOOP("vq::MainWindow", "&Next Quote")}},
        {.command = Command::Copy,
         .run = &MainWindow::copyQuote,
         .key = "Ctrl+C",
         .button = {.name = "CopyToClipboard",
                    .left = 155,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Copy to Clipboard (Ctrl + C)"),
                    .picture = "pages.svg"},
         //: Edit menu: copies the quote. The English ends in a space; keep one at the end.
         .mainMenuItem = {"Copy1", QT_TRANSLATE_NOOP("vq::MainWindow", "Copy ")},
         .contextItem = {"PopupCopy", QT_TRANSLATE_NOOP("vq::MainWindow", "&Copy To Clipboard")}},
        {.command = Command::Find,
         .run = &MainWindow::find,
         .key = "Ctrl+F",
         .cancelsCountdown = true,
         .button = {.name = "FindQuote",
                    .left = 185,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Find Quote (Ctrl + F)"),
                    .picture = "binoculars.svg"},
         //: A command of the menu bar itself, beside the menus: its letter must differ from theirs.
         .mainMenuItem = {"Search1", QT_TRANSLATE_NOOP("vq::MainWindow", "&Search")},
         .contextItem = {"PopupFind", QT_TRANSLATE_NOOP("vq::MainWindow", "&Find")}},
        {.command = Command::ScreenSaverText,
         .run = &MainWindow::setScreenSaverText,
         .key = "Ctrl+M",
         .cancelsCountdown = true,
         .button = {.name = "SetMarquee",
                    .left = 214,
                    //: A tooltip on two lines.
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Set Screen\nSaver Text"),
                    .picture = "monitor.svg"},
         //: Edit menu: makes the quote the screen saver's scrolling text.
         .mainMenuItem = {"SetMarqueText1", QT_TRANSLATE_NOOP("vq::MainWindow", "Set Marque Text")}},
        {.command = Command::AddToFavourites,
         .run = &MainWindow::addToFavourites,
         .key = "Ctrl+A",
         .cancelsCountdown = true,
         .button = {.name = "AddQuote",
                    .left = 244,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Add Quote To Favourites (Ctrl + A)"),
                    .picture = "plus.svg"},
         .mainMenuItem = {"AddCurrentToFavourites1",
                          QT_TRANSLATE_NOOP("vq::MainWindow", "Add current to favourites")},
         //: "FavQuote" is the name of the favourites file and stays as it is.
         .contextItem = {"PopupAddQuote", QT_TRANSLATE_NOOP("vq::MainWindow", "&Add To FavQuote File")}},
        // The popup's options: the menu's only, as the popup has no window to set them in.
        {.command = Command::PopupSettings,
         .run = &MainWindow::popupSettings,
         .cancelsCountdown = true,
         //: Edit menu: opens the window with the popup's options.
         .mainMenuItem = {"PopupSettings1", QT_TRANSLATE_NOOP("vq::MainWindow", "P&opup Settings\u2026")}},
        // The two parts of the text-size button (SpinFontSize), which has the one hint.
        {.command = Command::LargerText,
         .run = &MainWindow::largerText,
         .key = "Ctrl+I",
         .cancelsCountdown = true,
         .hintGoesAfterUse = true,
         .mainMenuItem = {"IncreaseFontSize1", QT_TRANSLATE_NOOP("vq::MainWindow", "Increase Font Size")}},
        {.command = Command::SmallerText,
         .run = &MainWindow::smallerText,
         .key = "Ctrl+D",
         .cancelsCountdown = true,
         .hintGoesAfterUse = true,
         .mainMenuItem = {"DecreaseFontSize1", QT_TRANSLATE_NOOP("vq::MainWindow", "Decrease Font Size")}},
        // As designed, the File menu's Exit shows no key: Ctrl+X is the context menu's.
        {.command = Command::Exit,
         .run = &MainWindow::exitViewer,
         .key = "Ctrl+X",
         .button = {.name = "QuitButton",
                    .left = 303,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "Exit (Ctrl + X)"),
                    .picture = "door.svg"},
         //: File menu: ends the program.
         .mainMenuItem = {"Exit1", QT_TRANSLATE_NOOP("vq::MainWindow", "E&xit"), false},
         //: Context menu: ends the program; no letter, as the key Ctrl+X is shown beside it.
         .contextItem = {"PopupExit", QT_TRANSLATE_NOOP("vq::MainWindow", "Exit")}},
        {.command = Command::About,
         .run = &MainWindow::about,
         .cancelsCountdown = true,
         .button = {.name = "About",
                    .left = 332,
                    .hint = QT_TRANSLATE_NOOP("vq::MainWindow", "About Vek Quote"),
                    .picture = "help-page.svg"},
         //: Help menu: opens the box with the program's version.
         .mainMenuItem = {"About1", QT_TRANSLATE_NOOP("vq::MainWindow", "About")}},
        {.command = Command::Help,
         .run = &MainWindow::showHelp,
         .key = "F1",
         //: Help menu: opens the help document.
         .mainMenuItem = {"Help2", QT_TRANSLATE_NOOP("vq::MainWindow", "Help")}},
    };
    return table;
}

const MainWindow::CommandRow& MainWindow::row(Command command) {
    const auto rows = commands();
    return *std::find_if(rows.begin(), rows.end(),
                         [command](const CommandRow& r) { return r.command == command; });
}

} // namespace vq
