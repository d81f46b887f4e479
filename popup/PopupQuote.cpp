/*
 * Supplies the random draw, cuts the block around a line into a caption, and computes the popup's
 * size, font and text position. popupCaption starts where popupBlockStart says; one scans forward,
 * the other backward, by the same BlockScan rule. The sizing functions keep no state, and
 * fitPopupText measures through its caller's callback.
 */
#include "PopupQuote.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace vq {

RandomDraw clockSeededDraw() {
    // Shared because copying a std::function copies the lambda; the copies then continue one
    // sequence instead of repeating it.
    auto engine = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [engine](std::size_t n) -> std::size_t {
        // Without this, n - 1 would wrap to the largest size_t.
        if (n == 0)
            return 0;
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(*engine);
    };
}

namespace {
// The scan state both passes share: text seen so far, and an empty line met after it.
struct BlockScan {
    bool textSeen = false;
    bool endFound = false;
    void look(const std::string& line) {
        if (!line.empty())
            textSeen = true;
        else if (textSeen)
            endFound = true;
    }
};
} // namespace

std::size_t popupBlockStart(const LineList& lines, std::size_t r) {
    if (lines.empty())
        return 0;
    std::size_t i = std::min(r, lines.size() - 1);
    BlockScan scan;
    while (i > 0 && !scan.endFound) {
        scan.look(lines[i]);
        --i;
    }
    // The loop steps once more after finding the empty line, so i + 2 is the line below it. With
    // "a", "", "b", "c" and r = 3, the empty line is 1, i ends at 0 and the block starts at 2.
    return scan.endFound ? i + 2 : 0;
}

std::string popupCaption(const LineList& lines, std::size_t r) {
    std::string caption;
    BlockScan scan;
    for (std::size_t i = popupBlockStart(lines, r); i < lines.size() && !scan.endFound; ++i) {
        scan.look(lines[i]);
        caption += "\n\r";
        caption += lines[i];
    }
    return caption;
}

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
    // Adding 36, half of 72, does the rounding: 11 points give 1092 / 72 = 15.
    return (points * 96 + 36) / 72;
}

} // namespace vq
