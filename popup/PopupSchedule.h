// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a popup that repeats shows its next quote: a number of minutes after the last showing
// ended, but never in the user's quiet hours, which hold it back to their end. Plain logic over
// the times it is given, so that any clock can drive it.

#include "settings/PopupSettings.h"

#include <QDateTime>

#include <optional>

namespace vq {

// From `from` up to (not including) `to`, across midnight when `to` comes first.
struct QuietHours {
    MinuteOfDay from;
    MinuteOfDay to;
};

// The settings' quiet hours; none when they are not set or begin where they end.
std::optional<QuietHours> quietHoursOf(const PopupSettings& settings);

// `time` itself, or the end of the quiet hours it falls in, on the day they end. The day and the
// time of day are read in `time`'s own time zone, where an end the clock skips is the moment it
// resumes, and an end it shows twice the first of them not before `time`.
QDateTime outsideQuietHours(const QDateTime& time, const std::optional<QuietHours>& quiet);

// The first showing of a popup that repeats, started at `now`.
QDateTime firstShowing(const QDateTime& now, const PopupSettings& settings);
// The showing after one that ended at `lastEnded`.
QDateTime nextShowing(const QDateTime& lastEnded, const PopupSettings& settings);

} // namespace vq
