// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ToolbarButton.h"

namespace vq {

// Sets up a flat button that shows just a 16 by 16 picture and takes no keyboard focus.
ToolbarButton::ToolbarButton(const QIcon& icon, QWidget* parent) : QToolButton(parent) {
    setIcon(icon);
    setIconSize(QSize(16, 16));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace vq
