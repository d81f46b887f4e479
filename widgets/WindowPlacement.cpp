// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowPlacement.h"

#include "desktop/FailureDisplay.h"
#include "desktop/WindowSystem.h"
#include "settings/IniFile.h"
#include "settings/PlacementRecord.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vq {

namespace {

constexpr Qt::WindowStates ShowStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The window's screen, or the primary one while the window has none.
QScreen* screenOf(const QWidget* window) {
    QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

int pixelsPerInchOf(const QScreen* screen) {
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 0;
}

QSize screenSizeOf(const QScreen* screen) {
    return screen ? screen->geometry().size() : QSize(0, 0);
}

PlacementRect toPlacementRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The window's own screen first: a record that fits no screen is moved onto it.
std::vector<PlacementRect> availableAreas(const QScreen* home) {
    std::vector<PlacementRect> areas;
    if (home)
        areas.push_back(toPlacementRect(home->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != home)
            areas.push_back(toPlacementRect(screen->availableGeometry()));
    return areas;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window, std::string iniPath, std::string section)
    : window_(window), iniPath_(std::move(iniPath)), section_(std::move(section)) {}

WindowPlacement::~WindowPlacement() {
    if (restored_ && !saved_)
        guarded([&] { save(true); });
}

bool WindowPlacement::hasRestored() const {
    return restored_;
}

void WindowPlacement::restore() {
    QWidget* window = window_;
    if (!window)
        return;
    const QScreen* screen = screenOf(window);
    const QSize size = screenSizeOf(screen);
    const PlacementRecord record =
        readPlacementRecord(IniFile(iniPath_), section_, size.width(), size.height());

    // The rectangle is the normal one, so it goes on while the window is normal; the state follows.
    const Qt::WindowStates normal = window->windowState() & ~ShowStates;
    if (window->windowState() != normal)
        window->setWindowState(normal);
    if (const auto rect = placementGeometry(record, pixelsPerInchOf(screen), availableAreas(screen)))
        window->setGeometry(rect->left, rect->top, static_cast<int>(rect->width()),
                            static_cast<int>(rect->height()));
    switch (placementShowOf(record.showCommand)) {
    case PlacementShow::Minimized:
        // The main window stands for the whole program here: minimizing it minimizes the program.
        window->setWindowState(normal | Qt::WindowMinimized);
        break;
    case PlacementShow::Maximized:
        window->setWindowState(normal | Qt::WindowMaximized);
        break;
    case PlacementShow::Normal:
        break;
    }
    restored_ = true;
}

void WindowPlacement::save(bool visible) {
    QWidget* window = window_;
    if (!restored_ || !window)
        return;
    // Where the window system keeps positions to itself, the window's position is not where it
    // is: the record is kept as it was, for the next run on a desktop that can apply it.
    if (!windowSystemPlacesWindows()) {
        saved_ = true;
        return;
    }
    const QScreen* screen = screenOf(window);
    const QSize size = screenSizeOf(screen);

    PlacementRecord record;
    const Qt::WindowStates state = window->windowState();
    record.showCommand = showCommandOf(state & Qt::WindowMinimized   ? PlacementShow::Minimized
                                       : state & Qt::WindowMaximized ? PlacementShow::Maximized
                                                                     : PlacementShow::Normal);
    record.pixelsPerInch = pixelsPerInchOf(screen);
    record.normalRect = toPlacementRect(window->normalGeometry());

    IniFile ini(iniPath_);
    writePlacementRecord(ini, section_, record, size.width(), size.height(), visible);
    saved_ = true;
}

} // namespace vq
