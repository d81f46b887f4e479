// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the main window's table of commands (MainWindowCommands.cpp). A command is one row:
// what it runs, its key, whether it cancels the exit countdown and switches its hint off, and each
// place it shows in: its toolbar button, its main-menu item and its context-menu item. Which menu
// holds an item, and in which order, is the menus' own affair (MainWindow::createMenus).

#include "viewer/MainWindow.h"

namespace vq {

enum class MainWindow::Command {
    Open,
    OpenFolder,
    RandomQuote,
    Back,
    PreviousQuote,
    NextQuote,
    Copy,
    Find,
    ScreenSaverText,
    AddToFavourites,
    PopupSettings,
    LargerText,
    SmallerText,
    Exit,
    About,
    Help,
};

// A picture button of the toolbar, at its designed place. Its hint also names it to a screen
// reader; a button without a hint is named here.
struct MainWindow::ToolbarEntry {
    const char* name = nullptr; // the objectName; the command has no button when null
    int left = 0;
    int width = 25;
    const char* hint = "";
    const char* picture = "";         // from the program's icons, in the palette's colours
    const char* disabledPicture = ""; // our own picture's look while disabled, if it has one
    const char* spokenName = "";
    const char* spokenDescription = "";
};

// An item of the main menu or of the context menu.
struct MainWindow::MenuItem {
    const char* name = nullptr; // the objectName; the command is not in that menu when null
    const char* caption = "";
    bool holdsKey = true; // whether the item carries the command's key
};

struct MainWindow::CommandRow {
    Command command;
    void (MainWindow::*run)();
    const char* key = "";          // one key, for every place that holds it
    bool cancelsCountdown = false; // from every place; the context menu's items always do
    bool hintGoesAfterUse = false; // its toolbar control's hint, for the rest of the run
    ToolbarEntry button{};
    MenuItem mainMenuItem{};
    MenuItem contextItem{};

    // Whether both menus hold the key (MainWindow.cpp says where it works then).
    constexpr bool keyShared() const {
        return mainMenuItem.name && mainMenuItem.holdsKey && contextItem.name && contextItem.holdsKey;
    }
};

} // namespace vq
