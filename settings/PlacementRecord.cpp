// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlacementRecord.h"

#include <algorithm>
#include <cstdio>

namespace vq {

namespace {
// Keeps a window's placement as keys of one settings section and turns a stored record back into a
// rectangle that fits the present screens. Writing puts both position values under a key carrying
// the screen size and under a plain key; reading tries the first and falls back to the second.
// Reading does not judge what it finds: damaged numbers come back as 0, and placementGeometry
// decides afterwards whether the rectangle can be used.
constexpr const char* FormVersionKey = "FormVersion";
constexpr const char* FlagsKey = "Flags";
constexpr const char* ShowCmdKey = "ShowCmd";
constexpr const char* PixelsPerInchKey = "PixelsPerInch";
constexpr const char* MinMaxPosKey = "MinMaxPos";
constexpr const char* NormPosKey = "NormPos";
constexpr const char* VisibleKey = "Visible";

// The value under the key for this screen size when there is one, else under the plain key.
std::string readSized(const IniFile& ini, const std::string& section, const std::string& key,
                      const std::string& suffix) {
    // The empty default makes a missing key and an empty value look alike, so either one leads to
    // the plain key.
    const std::string sized = ini.readString(section, key + suffix, {});
    return sized.empty() ? ini.readString(section, key, {}) : sized;
}

// Right and bottom are exclusive, so rectangles that only touch do not meet: one ending at 1280
// and one starting at 1280 share no pixel.
bool meets(const PlacementRect& a, const PlacementRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

std::string screenSizeSuffix(int screenWidth, int screenHeight) {
    // Two numbers of at most 11 characters, three signs and the terminator need 26 bytes, so
    // nothing is cut off.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%dx%d)", screenWidth, screenHeight);
    return buffer;
}

std::string formatFourInts(int a, int b, int c, int d) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d", a, b, c, d);
    return buffer;
}

std::array<int, 4> parseFourInts(const std::string& text) {
    std::array<int, 4> values{};
    std::size_t start = 0;
    for (int& value : values) {
        // A start equal to the length is an empty last field; one past it means the text has run
        // out, and substr would throw there. "1,2" stops here with start 4 and gives 1, 2, 0, 0.
        if (start > text.size())
            break;
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int32_t parsed = 0;
        value = parseIniInteger(text.substr(start, comma - start), parsed) ? parsed : 0;
        start = comma + 1;
    }
    return values;
}

void writePlacementRecord(IniFile& ini, const std::string& section, const PlacementRecord& record,
                          int screenWidth, int screenHeight, bool visible) {
    const std::string suffix = screenSizeSuffix(screenWidth, screenHeight);
    const auto& m = record.minMaxPosition;
    const std::string minMax = formatFourInts(m[0], m[1], m[2], m[3]);
    const auto& n = record.normalRect;
    const std::string norm = formatFourInts(n.left, n.top, n.right, n.bottom);
    // One replacement of the file for the whole record, so that a crash never leaves half of it.
    ini.writeStrings(section, {{FormVersionKey, std::to_string(record.formVersion)},
                               {FlagsKey, std::to_string(record.flags)},
                               {ShowCmdKey, std::to_string(record.showCommand)},
                               {PixelsPerInchKey, std::to_string(record.pixelsPerInch)},
                               {MinMaxPosKey + suffix, minMax},
                               {MinMaxPosKey, minMax},
                               {NormPosKey + suffix, norm},
                               {NormPosKey, norm},
                               {VisibleKey, visible ? "1" : "0"}});
}

PlacementRecord readPlacementRecord(const IniFile& ini, const std::string& section, int screenWidth,
                                    int screenHeight) {
    const std::string suffix = screenSizeSuffix(screenWidth, screenHeight);
    PlacementRecord record;
    record.formVersion = ini.readInteger(section, FormVersionKey, 0);
    record.flags = ini.readInteger(section, FlagsKey, 0);
    record.showCommand = ini.readInteger(section, ShowCmdKey, 0);
    record.pixelsPerInch = ini.readInteger(section, PixelsPerInchKey, 0);
    const std::string minMax = readSized(ini, section, MinMaxPosKey, suffix);
    // Parsing an empty text would give four zeros, so the record's own -1 defaults are kept
    // instead.
    if (!minMax.empty())
        record.minMaxPosition = parseFourInts(minMax);
    // Without a stored rectangle this gives four zeros, which placementGeometry refuses for having
    // no width.
    const auto norm = parseFourInts(readSized(ini, section, NormPosKey, suffix));
    record.normalRect = {norm[0], norm[1], norm[2], norm[3]};
    return record;
}

PlacementShow placementShowOf(int showCommand) {
    switch (showCommand) {
    case 2:
    case 6:
    case 7:
        return PlacementShow::Minimized;
    case 3:
        return PlacementShow::Maximized;
    default:
        return PlacementShow::Normal;
    }
}

// Not an exact inverse of placementShowOf: 6 and 7 are read as minimized but come back as 2.
int showCommandOf(PlacementShow show) {
    switch (show) {
    case PlacementShow::Minimized:
        return 2;
    case PlacementShow::Maximized:
        return 3;
    case PlacementShow::Normal:
        break;
    }
    return 1;
}

std::optional<PlacementRect> placementGeometry(const PlacementRecord& record, int screenPixelsPerInch,
                                               const std::vector<PlacementRect>& screens) {
    PlacementRect rect = record.normalRect;
    // A rectangle without height would give a window nobody can see or grab, so it is refused like
    // one without width.
    if (record.pixelsPerInch != screenPixelsPerInch || rect.left >= rect.right || rect.top >= rect.bottom)
        return std::nullopt;
    // No window is larger than the toolkit's largest widget size.
    constexpr std::int64_t largest = 16777215;
    // The sum never exceeds the old right edge, so it fits an int: left 0 and right 20000000
    // become 0 and 16777215.
    rect.right = static_cast<int>(rect.left + std::min(rect.width(), largest));
    rect.bottom = static_cast<int>(rect.top + std::min(rect.height(), largest));
    // One shared pixel is enough to keep the position. An empty list also returns here, which
    // front() below relies on.
    if (screens.empty() ||
        std::any_of(screens.begin(), screens.end(), [&](const auto& s) { return meets(rect, s); }))
        return rect;
    const PlacementRect& home = screens.front();
    // Shrinking to the screen first keeps the upper bound of each clamp from falling below its
    // lower one, as std::clamp requires. On a screen from 0 to 1280, a window from 2000 to 2800
    // keeps its width of 800 and moves to 480 to 1280.
    const auto width = static_cast<int>(std::min(rect.width(), home.width()));
    const auto height = static_cast<int>(std::min(rect.height(), home.height()));
    const int left = std::clamp(rect.left, home.left, home.right - width);
    const int top = std::clamp(rect.top, home.top, home.bottom - height);
    return PlacementRect{left, top, left + width, top + height};
}

} // namespace vq
