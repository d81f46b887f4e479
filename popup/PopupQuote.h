#pragma once
// What the popup shows and where: the choice of a quote from the file's lines, the caption built
// from it, and the font shrinking and placement that make it fit a third of the screen.

#include "LineList.h"

#include <cstddef>
#include <functional>
#include <string>

namespace vq {

// A draw below n: each integer from 0 to n - 1 with equal chance, 0 when n is 0.
using RandomDraw = std::function<std::size_t(std::size_t n)>;

// A generator seeded once from the clock, as the program uses it.
RandomDraw clockSeededDraw();

// The line where the text block holding line r begins, by a backward scan that stops at the first
// empty line below some text; when no such line lies above r (line 0 never ends a block), 0.
std::size_t popupBlockStart(const LineList& lines, std::size_t r);

// The caption for line r: from the block start up to and including the first empty line after
// text (or to the end of the file), each line preceded by LF CR. Empty for an empty file; an r
// beyond the last line is taken as the last line.
std::string popupCaption(const LineList& lines, std::size_t r);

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
