// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupSchedule.h"

namespace vq {

namespace {
QTime timeOf(MinuteOfDay minute) {
    return QTime(minute.minutes / 60, minute.minutes % 60);
}
} // namespace

std::optional<QuietHours> quietHoursOf(const PopupSettings& settings) {
    if (!settings.quietFrom || !settings.quietTo || *settings.quietFrom == *settings.quietTo)
        return std::nullopt;
    return QuietHours{*settings.quietFrom, *settings.quietTo};
}

QDateTime outsideQuietHours(const QDateTime& time, const std::optional<QuietHours>& quiet) {
    if (!quiet)
        return time;
    const QTime from = timeOf(quiet->from);
    const QTime to = timeOf(quiet->to);
    const QTime at = time.time();
    QDate endDay = time.date();
    if (from < to) {
        if (at < from || at >= to)
            return time;
    } else {
        // Across midnight: quiet from `from` to midnight, and from midnight to `to`.
        if (at < from && at >= to)
            return time;
        if (at >= from)
            endDay = endDay.addDays(1);
    }
    QDateTime end = time;
    end.setDate(endDay);
    end.setTime(to);
    return end;
}

QDateTime firstShowing(const QDateTime& now, const PopupSettings& settings) {
    return outsideQuietHours(now, quietHoursOf(settings));
}

QDateTime nextShowing(const QDateTime& lastEnded, const PopupSettings& settings) {
    return outsideQuietHours(lastEnded.addSecs(std::int64_t{settings.repeatMinutes} * 60),
                             quietHoursOf(settings));
}

} // namespace vq
