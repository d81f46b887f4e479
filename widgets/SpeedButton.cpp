// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

namespace vq {

// Picks a toolbar picture and sets up the flat button that can show it. A theme icon is returned
// as it is, so both bundled pictures count only when the theme lacks the entry.
QIcon toolbarIcon(const QString& themeName, const QString& fallback, const QString& disabledFallback) {
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QIcon icon(fallback);
    if (!disabledFallback.isEmpty())
        icon.addFile(disabledFallback, QSize(), QIcon::Disabled);
    return icon;
}

SpeedButton::SpeedButton(const QIcon& icon, QWidget* parent) : QToolButton(parent) {
    setIcon(icon);
    setIconSize(QSize(16, 16));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace vq
