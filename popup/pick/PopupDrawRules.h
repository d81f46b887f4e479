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
    // A quote's length is counted in characters as the user sees them in the popup: the Unicode
    // characters of the lines shown, each as its file's encoding reads it (one byte of a
    // Windows-1252 file is one character; in a UTF-8 or UTF-16 file each code point is one, an emoji
    // beyond the 16-bit range too, a letter and a combining accent two), a tab or a space one each,
    // and one for each line break between two shown lines. The
    // blank lines above a quote's first and below its last line of text are not counted; those
    // between its lines are, one break each.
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
