// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flat picture buttons of the toolbars: no frame until the mouse is over them, never take the
// keyboard focus, and show their picture in colour unless disabled.

#include <QIcon>
#include <QToolButton>

namespace vq {

// A toolbar picture: the desktop's icon theme entry `themeName` when the theme has one, otherwise
// our own picture bundled at `fallback` (a resource path). `disabledFallback`, when given, is the
// bundled picture's look while the button is disabled; without it the toolkit greys the picture.
QIcon toolbarIcon(const QString& themeName, const QString& fallback, const QString& disabledFallback = {});

class SpeedButton : public QToolButton {
    Q_OBJECT
  public:
    explicit SpeedButton(const QIcon& icon, QWidget* parent = nullptr);
};

} // namespace vq
