// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the suite's own windows. Qt describes its standard widgets itself;
// windows made from a plain widget, and labels that draw their own text, are described here. The
// widgets we draw ourselves describe themselves (the spin button: widgets/SpinButton.cpp).

#include <QAccessible>
#include <QString>

class QWidget;

namespace vq {

// The role a screen reader announces the widget by, where its class cannot tell: a window made from
// a plain widget, a label that draws its own text. Give it before the widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// The name a screen reader gives a picture-only button: its hint without the shortcut in brackets,
// on one line ("Show Next Quote (Ctrl + N)" is "Show Next Quote"). The hint itself stays the
// button's description.
QString accessibleNameOfHint(const QString& hint);

// Makes those roles known to the accessibility framework. The application object does this when it
// is made.
void installAccessibleInterfaces();

} // namespace vq
