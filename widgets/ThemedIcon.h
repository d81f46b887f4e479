// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures on the suite's buttons: the desktop's own where its icon theme has one, ours where
// it has none.

#include <QIcon>
#include <QString>

namespace vq {

// The desktop's icon theme entry `themeName` when the theme has one (an empty name asks for none),
// otherwise our own picture bundled at `fallback` (a resource path). `disabledFallback`, when given,
// is the bundled picture's look while its button is disabled; without it the toolkit greys the
// picture.
QIcon themedIcon(const QString& themeName, const QString& fallback, const QString& disabledFallback = {});

} // namespace vq
