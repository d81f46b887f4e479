// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a window shows or speaks, read the way a user and a screen reader meet it: its title,
// the visible labels, buttons and group boxes, the menus of its menu bar, the items of its lists,
// each widget's hint and spoken name. Each text is keyed by where it is (object names), so that the
// same walk in English and in another language can be laid side by side; and each shown text says
// whether its control holds it whole.

#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace vqtest {

struct WalkedText {
    QString text;
    // Whether the control is wide (and for wrapped text, high) enough for the whole text, and for
    // a menu bar whether its menus stay on one row.
    bool fits = true;
};

struct WindowWalk {
    // Keyed by "window/object/.../object:property".
    std::map<QString, WalkedText> texts;
    // Pairs of visible sibling controls whose rectangles cross, "first & second", and controls that
    // reach past their parent's edge.
    std::vector<QString> overlaps;
};

// Walks `window` and every visible control in it; `menus` are walked too (a context menu, shown
// or not), under the window's name.
WindowWalk walkWindow(const QWidget& window, const std::vector<const QWidget*>& menus = {});

// The failures of `translated` against the English walk of the same window: a text the same as its
// English (apart from texts with no words of their own to translate: numbers, file names, the
// suite's names), a text its control cuts, an overlap English does not have. Empty when all is well.
std::vector<QString> translationFaults(const WindowWalk& english, const WindowWalk& translated);

} // namespace vqtest
