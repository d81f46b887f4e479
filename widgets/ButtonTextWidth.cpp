// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ButtonTextWidth.h"

#include <QPushButton>
#include <QStyle>

namespace vq {

// Adds up the caption, the picture with its gap, and the style's margin and frame on both sides.
int buttonTextWidth(const QPushButton& button) {
    const QStyle* style = button.style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int picture = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    // The mnemonic's mark takes no room: "&Open" is measured as "Open".
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&')) + picture + margins;
}

} // namespace vq
