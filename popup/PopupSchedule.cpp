// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupSchedule.h"

#include <QTimeZone>

namespace vq {

namespace {
constexpr int MinutesPerDay = 24 * 60;

QTime timeOf(MinuteOfDay minute) {
    return QTime(minute.minutes / 60, minute.minutes % 60);
}

QDateTime inTimeZoneOf(const QDateTime& like, QDate day, QTime time) {
    if (like.timeSpec() == Qt::TimeZone)
        return QDateTime(day, time, like.timeZone());
    return QDateTime(day, time, like.timeSpec(), like.offsetFromUtc());
}

// `time` on `day` as the clock of `like`'s time zone shows it. A time the clock skips there (the
// hour it is put forward in spring) has no moment of its own, and a QDateTime of it is invalid:
// the first moment the clock shows after it is taken. Such gaps begin and end on whole minutes.
QDateTime momentOf(const QDateTime& like, QDate day, QTime time) {
    QDateTime moment = inTimeZoneOf(like, day, time);
    for (int minute = time.msecsSinceStartOfDay() / 60000 + 1;
         !moment.isValid() && minute < 2 * MinutesPerDay; ++minute)
        moment = inTimeZoneOf(like, day.addDays(minute / MinutesPerDay),
                              QTime::fromMSecsSinceStartOfDay(minute % MinutesPerDay * 60000));
    return moment;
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
    const QDateTime end = momentOf(time, endDay, to);
    if (end >= time)
        return end;
    // The clock shows `to` twice tonight (the hour it is put back in autumn), and `time` is past
    // the first: the quiet hours end at the second, at `time`'s own offset from UTC.
    const QDateTime second(endDay, to, Qt::OffsetFromUTC, time.offsetFromUtc());
    return time.timeSpec() == Qt::TimeZone ? second.toTimeZone(time.timeZone()) : second.toLocalTime();
}

QDateTime firstShowing(const QDateTime& now, const PopupSettings& settings) {
    return outsideQuietHours(now, quietHoursOf(settings));
}

QDateTime nextShowing(const QDateTime& lastEnded, const PopupSettings& settings) {
    return outsideQuietHours(lastEnded.addSecs(std::int64_t{settings.repeatMinutes} * 60),
                             quietHoursOf(settings));
}

} // namespace vq
