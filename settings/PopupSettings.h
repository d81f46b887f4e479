// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's options, kept in section "popup" of the suite's settings file so that a user or an
// administrator can also set them by hand. The viewer's Popup Settings dialog writes them, the
// popup reads them before each showing. A missing or unreadable value takes its default and a bad
// one is ignored, so a popup with none of these keys shows one quote once, as it always has.

#include "settings/IniFile.h"

#include <optional>
#include <string>
#include <vector>

namespace vq {

enum class PopupShowAs {
    Window,       // the popup's own borderless window, on top
    Notification, // a desktop notification (org.freedesktop.Notifications)
    Automatic,    // the notification where a window cannot be kept on top, else the window
};

enum class PopupFolderDraw {
    Quote, // every quote of the folder equally likely
    File,  // every file equally likely, then every quote of that file
};

// A time of day to the minute, 0 to 24 * 60 - 1.
struct MinuteOfDay {
    int minutes = 0;
    friend bool operator==(MinuteOfDay, MinuteOfDay) = default;
};

struct PopupSettings {
    bool showAtLogin = false; // mirrors the user's autostart entry
    int repeatMinutes = 0;    // 0: one quote, once
    // No showing from `quietFrom` up to `quietTo`, across midnight when `quietTo` comes first; both
    // or neither are set.
    std::optional<MinuteOfDay> quietFrom;
    std::optional<MinuteOfDay> quietTo;
    PopupShowAs showAs = PopupShowAs::Window;
    bool quoteOfTheDay = false;
    int maxLength = 0; // characters; 0: any length
    PopupFolderDraw folderDraw = PopupFolderDraw::Quote;
    std::vector<std::string> leaveOut; // file names of the folder never drawn from

    friend bool operator==(const PopupSettings&, const PopupSettings&) = default;
};

// The largest number of minutes between showings and the longest length cap a value may set; a
// larger value is a bad one. A week, and far more than any quote file's longest quote.
inline constexpr int MaxRepeatMinutes = 7 * 24 * 60;
inline constexpr int MaxQuoteLength = 1'000'000;

PopupSettings readPopupSettings(const IniFile& file);

// Writes every option in one replacement of the file, under its lock. Throws as IniFile's writes do.
void writePopupSettings(IniFile& file, const PopupSettings& settings);

// "HH:MM", 24-hour; anything else, or an hour or minute out of range, gives nothing.
std::optional<MinuteOfDay> parseMinuteOfDay(const std::string& text);
std::string formatMinuteOfDay(MinuteOfDay time);

} // namespace vq
