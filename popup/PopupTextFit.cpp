// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupTextFit.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vq {

namespace {

constexpr int Margin = 15;     // the room kept between the text and each edge of the client area
constexpr int SideMargin = 20; // the least room at the left, where a wrapped text starts

// The sizes from `start` down to `lowest`, 2 points at a time, ending on `lowest` itself when the
// steps pass it by; `start` alone when it is below `lowest`.
std::vector<int> sizesDownTo(int start, int lowest) {
    std::vector<int> sizes;
    for (int points = start; points > lowest; points -= 2)
        sizes.push_back(points);
    sizes.push_back(std::min(start, lowest));
    return sizes;
}

} // namespace

PopupClientSize popupClientSize(int screenWidth, int screenHeight) {
    return {screenWidth * 2 / 3, screenHeight / 3};
}

PopupTextPlacement fitPopupText(int clientWidth, int clientHeight, const PopupTextSizes& sizes,
                                const MeasureText& measure) {
    const int roomWidth = clientWidth - 2 * Margin;
    const int roomHeight = clientHeight - 2 * Margin;
    const auto place = [&](const TextShape& shape, TextExtent extent) {
        // C++ division truncates toward zero, as the placement rule wants.
        return PopupTextPlacement{shape, std::max((clientWidth - extent.width) / 2, SideMargin),
                                  (clientHeight - extent.height) / 2};
    };
    const auto fitting = [&](const TextShape& shape) -> std::optional<PopupTextPlacement> {
        const TextExtent extent = measure(shape);
        if (extent.width > roomWidth || extent.height > roomHeight)
            return std::nullopt;
        return place(shape, extent);
    };
    const int minimum = std::max(sizes.minimum, 1);

    // The sizes the popup has always tried, as long as they stay readable: the lines as they are.
    const int lowestAsWritten = std::max(sizes.normal, minimum);
    if (sizes.start >= lowestAsWritten) {
        for (int points = sizes.start; points >= lowestAsWritten; points -= 2) {
            if (auto placed = fitting({points}))
                return *placed;
        }
    }
    // Wrapped, so that no line needs a smaller font than its words: the text stays off both sides.
    const int wrapWidth = std::max(clientWidth - 2 * SideMargin, 1);
    for (const int points : sizesDownTo(sizes.start, minimum)) {
        if (auto placed = fitting({points, wrapWidth}))
            return *placed;
    }
    // As much as fits at the smallest readable size.
    const TextShape cut{minimum, wrapWidth, std::max(roomHeight, 1)};
    return place(cut, measure(cut));
}

int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

} // namespace vq
