// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the popup shows its quote: the font shrinking and placement that make it fit a third of
// the screen.

#include <functional>

namespace vq {

struct PopupClientSize {
    int width;
    int height;
};

// A third of the screen's height, two thirds of its width.
PopupClientSize popupClientSize(int screenWidth, int screenHeight);

struct TextExtent {
    int width;
    int height;
};

struct PopupTextPlacement {
    int pointSize;
    int left;
    int top;
};

// Measures the text at a font size in points.
using MeasureText = std::function<TextExtent(int pointSize)>;

// Shrinks the font 2 points at a time, never below 2 points, until the text fits 15 pixels inside
// every edge of the client area, then centres it; the left edge stays at least 20 pixels in, the
// top may go above the edge when even 2 points are too tall.
PopupTextPlacement fitPopupText(int clientWidth, int clientHeight, int pointSize, const MeasureText& measure);

// Font sizes are given in points at 96 pixels an inch, so that the text keeps its proportion to a
// window that is measured in screen pixels; rounded to the nearest pixel.
int pointsToPixels(int points);

} // namespace vq
