// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the popup shows its quote: the font shrinking, wrapping and cutting that make it fit a
// third of the screen, always inside the frame and never below a readable size.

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

// How the text is laid out: its size, and when not 0 the width its lines wrap at (at word
// boundaries, within a word only when a word is wider) and the height it is cut at, as many lines
// as fit, the last one ending in "…".
struct TextShape {
    int pointSize = 0;
    int wrapWidth = 0;
    int heightLimit = 0;

    bool operator==(const TextShape&) const = default;
};

// The sizes in points the fit may use: it starts at `start` and goes 2 points at a time; the text
// keeps its lines as they are down to `normal` (the desktop's text size), and never goes below
// `minimum` (the desktop's smallest readable size).
struct PopupTextSizes {
    int start = 18;
    int normal = 10;
    int minimum = 8;
};

struct PopupTextPlacement {
    TextShape shape;
    int left;
    int top;
};

// Measures the text in a shape.
using MeasureText = std::function<TextExtent(const TextShape& shape)>;

// The text has to fit 15 pixels inside every edge of the client area. It keeps its lines and
// shrinks 2 points at a time from `start` while it stays at `normal` or above, as the popup always
// did; a text that fits none of those sizes wraps 20 pixels inside the side edges and shrinks again
// from `start` down to `minimum`; one that does not fit even then is cut at `minimum`. The text is
// centred; the left edge stays at least 20 pixels in.
PopupTextPlacement fitPopupText(int clientWidth, int clientHeight, const PopupTextSizes& sizes,
                                const MeasureText& measure);

// Font sizes are given in points at 96 pixels an inch, so that the text keeps its proportion to a
// window that is measured in screen pixels; rounded to the nearest pixel.
int pointsToPixels(int points);

} // namespace vq
