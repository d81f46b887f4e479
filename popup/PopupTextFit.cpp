// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupTextFit.h"

#include <algorithm>

namespace vq {

PopupClientSize popupClientSize(int screenWidth, int screenHeight) {
    return {screenWidth * 2 / 3, screenHeight / 3};
}

PopupTextPlacement fitPopupText(int clientWidth, int clientHeight, int pointSize,
                                const MeasureText& measure) {
    TextExtent extent = measure(pointSize);
    while ((extent.width > clientWidth - 30 || extent.height > clientHeight - 30) && pointSize > 2) {
        pointSize -= 2;
        extent = measure(pointSize);
    }
    // C++ division truncates toward zero, as the placement rule wants for a text taller than the area.
    const int top = (clientHeight - extent.height) / 2;
    const int left = std::max((clientWidth - extent.width) / 2, 20);
    return {pointSize, left, top};
}

int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

} // namespace vq
