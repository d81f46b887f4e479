// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window placement record as it is kept in a settings file, and the rules for applying it.
//
// On this platform the record's keys (the members' names in brackets) mean:
// - NormPos (normalRect): the window's normal (not minimized or maximized) rectangle without its
//   frame, as left, top, right, bottom with right and bottom exclusive (right = left + width). The
//   frame is left out because an X11 window manager reports it only after the window is mapped: a
//   record restored at first show could not subtract it, and the window would grow by its frame on
//   every run.
// - MinMaxPos (minMaxPosition): always -1,-1,-1,-1; X11 keeps no minimized or maximized positions.
// - Flags (flags): always 0.
// - ShowCmd (showCommand): 1 normal, 2 minimized, 3 maximized.
// - PixelsPerInch (pixelsPerInch): the screen's logical dots per inch, rounded.
// - The screen size in the keys "MinMaxPos(WxH)" and "NormPos(WxH)": the screen's geometry in pixels.

#include "settings/IniFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vq {

struct PlacementRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive

    // 64 bits: a hand-edited record may hold any two 32-bit edges.
    std::int64_t width() const { return std::int64_t{right} - left; }
    std::int64_t height() const { return std::int64_t{bottom} - top; }
    bool operator==(const PlacementRect&) const = default;
};

struct PlacementRecord {
    int formVersion = 0;
    int flags = 0;
    int showCommand = 0; // 0 when the key is missing, which shows the window normal
    int pixelsPerInch = 0;
    std::array<int, 4> minMaxPosition{-1, -1, -1, -1};
    PlacementRect normalRect;
    bool operator==(const PlacementRecord&) const = default;
};

// "(1280x1024)": the suffix of the keys that belong to one screen size.
std::string screenSizeSuffix(int screenWidth, int screenHeight);

// "l,t,r,b" and back. Parsing reads each of the four comma-separated fields as an integer; a missing
// or unreadable field counts as 0, so a damaged record is simply not applied.
std::string formatFourInts(int a, int b, int c, int d);
std::array<int, 4> parseFourInts(const std::string& text);

// Writes every key of the record, in the order the record is always laid out, ending with "Visible".
// The whole record reaches the file in one replacement; a refused write throws "Unable to write to <path>".
void writePlacementRecord(IniFile& ini, const std::string& section, const PlacementRecord& record,
                          int screenWidth, int screenHeight, bool visible);

// Reads a record; the keys written for the present screen size win over the plain keys.
PlacementRecord readPlacementRecord(const IniFile& ini, const std::string& section, int screenWidth,
                                    int screenHeight);

enum class PlacementShow { Normal, Minimized, Maximized };

// 1, 5 and 9 normal; 2, 6 and 7 minimized; 3 maximized; anything else normal.
PlacementShow placementShowOf(int showCommand);
int showCommandOf(PlacementShow show);

// The rectangle to give the window, or nothing when the record was made at another pixels-per-inch
// setting or holds no usable rectangle (the window then keeps the position it was designed with).
// A rectangle that meets none of the `screens` (a record from a larger desktop) is moved onto the
// first of them, so the window never opens where nobody can see it.
std::optional<PlacementRect> placementGeometry(const PlacementRecord& record, int screenPixelsPerInch,
                                               const std::vector<PlacementRect>& screens);

} // namespace vq
