// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which quotes the popup may show and how it draws among them, as the user set it up. The default
// rules are the popup's plain draw: a line of a file, a quote of a folder, all from the clock.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vq {

// A day of the user's calendar, as the clock of the user's time zone tells it.
struct CalendarDay {
    int year;
    int month; // 1 to 12
    int day;   // 1 to 31
    friend bool operator==(CalendarDay, CalendarDay) = default;
};

struct PopupDrawRules {
    // Quotes longer than this are never drawn; when none is this short, the shortest is shown. 0:
    // any length.
    //
    // A quote's length counts the characters the user sees of it in the popup: the characters of
    // its lines as its file's encoding reads them (in a Windows-1252 file each byte; in a UTF-8 or
    // UTF-16 file each Unicode code point, so an emoji beyond the 16-bit range is one and a letter
    // with a combining accent two), spaces and tabs included, and one for each line break between
    // two of its lines, so that an empty line between them adds one more. Blank lines above its
    // first line of text and below its last are not counted.
    std::size_t maxLength = 0;
    // In a folder: a file first, each file with a quote allowed equally likely, then one of its
    // quotes. Else each quote of the folder is as likely as any other, whichever file it is in.
    bool everyFileEqually = false;
    // Names of the folder's files never drawn from, and never read.
    std::vector<std::string> leaveOut;
    // Set: the draw is made from this day and the path, so that every showing on one day shows
    // the same quote and the next day brings another.
    std::optional<CalendarDay> quoteOfTheDay;
};

} // namespace vq
