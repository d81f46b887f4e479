// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThemedIcon.h"

namespace vq {

// Picks an icon from the desktop theme or the bundled pictures; a theme match leaves both fallback
// and disabledFallback unused.
QIcon themedIcon(const QString& themeName, const QString& fallback, const QString& disabledFallback) {
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QIcon icon(fallback);
    if (!disabledFallback.isEmpty())
        icon.addFile(disabledFallback, QSize(), QIcon::Disabled);
    return icon;
}

} // namespace vq
