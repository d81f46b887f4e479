// SPDX-License-Identifier: GPL-3.0-or-later
// When a repeating popup shows next: N minutes after the last showing ended, held back to the end
// of the quiet hours, which may cross midnight.

#include "popup/PopupSchedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Times on 3 January 2027 (and the days round it) in UTC, so that no time zone of the machine
// running the tests moves them.
QDateTime at(int day, const char* time) {
    // Checks when the popup is due, by pure calculation on given times with no timer or real
    // clock. One table adds the repeat interval to the end of a showing and holds the result back
    // to the end of the quiet hours; a second does so in Berlin's time zone on nights when the
    // clocks change. Separate tests cover the first showing, which adds no interval but obeys the
    // same quiet hours.
    return QDateTime(QDate(2027, 1, day), QTime::fromString(QString::fromLatin1(time), u"HH:mm:ss"), Qt::UTC);
}

vq::PopupSettings every(int minutes, const char* from = nullptr, const char* to = nullptr) {
    vq::PopupSettings s;
    s.repeatMinutes = minutes;
    // Without a start the quiet hours stay unset. With one, the end has to be given too, since
    // both are parsed.
    if (from) {
        s.quietFrom = vq::parseMinuteOfDay(from);
        s.quietTo = vq::parseMinuteOfDay(to);
    }
    return s;
}

struct ScheduleCase {
    const char* name;
    vq::PopupSettings settings;
    QDateTime ended;
    QDateTime next;
    friend void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }
};

class NextShowing : public testing::TestWithParam<ScheduleCase> {};

TEST_P(NextShowing, ComesNMinutesAfterTheLastEndedOrAtTheEndOfTheQuietHours) {
    const auto& c = GetParam();
    EXPECT_EQ(vq::nextShowing(c.ended, c.settings), c.next);
}

// The start of the quiet hours belongs to them and the end does not: 11:30 plus 30 minutes is
// 12:00 and waits until 13:00, while 12:30 plus 30 is 13:00 and stands. It is the due time that is
// tested, not the time the showing ended: with 22:00 to 07:30, 21:30 plus 60 minutes is 22:30 and
// moves to 07:30 the next day, but 23:30 plus 60 is already 00:30 and moves to 07:30 of that same
// day.
INSTANTIATE_TEST_SUITE_P(
    Table, NextShowing,
    testing::Values(
        ScheduleCase{"no_quiet_hours", every(30), at(3, "10:00:20"), at(3, "10:30:20")},
        ScheduleCase{"over_midnight_with_no_quiet_hours", every(90), at(3, "23:10:00"), at(4, "00:40:00")},
        ScheduleCase{"a_week", every(vq::MaxRepeatMinutes), at(3, "08:00:00"), at(10, "08:00:00")},
        ScheduleCase{"before_the_quiet_hours", every(30, "12:00", "13:00"), at(3, "11:29:00"),
                     at(3, "11:59:00")},
        ScheduleCase{"on_their_first_minute", every(30, "12:00", "13:00"), at(3, "11:30:00"),
                     at(3, "13:00:00")},
        ScheduleCase{"inside_them", every(30, "12:00", "13:00"), at(3, "12:10:00"), at(3, "13:00:00")},
        ScheduleCase{"on_their_end", every(30, "12:00", "13:00"), at(3, "12:30:00"), at(3, "13:00:00")},
        ScheduleCase{"just_after_them", every(30, "12:00", "13:00"), at(3, "12:30:01"), at(3, "13:00:01")},
        ScheduleCase{"across_midnight_in_the_evening", every(60, "22:00", "07:30"), at(3, "21:30:00"),
                     at(4, "07:30:00")},
        ScheduleCase{"across_midnight_after_it", every(60, "22:00", "07:30"), at(3, "23:30:00"),
                     at(4, "07:30:00")},
        ScheduleCase{"across_midnight_in_the_morning", every(60, "22:00", "07:30"), at(4, "05:00:00"),
                     at(4, "07:30:00")},
        ScheduleCase{"across_midnight_in_the_day", every(60, "22:00", "07:30"), at(4, "07:30:00"),
                     at(4, "08:30:00")},
        ScheduleCase{"across_the_month_and_year", every(60, "22:00", "07:30"),
                     QDateTime(QDate(2026, 12, 31), QTime(21, 15), Qt::UTC), at(1, "07:30:00")},
        ScheduleCase{"equal_ends_are_no_quiet_hours", every(30, "12:00", "12:00"), at(3, "11:45:00"),
                     at(3, "12:15:00")},
        ScheduleCase{"all_day_but_one_minute", every(10, "00:01", "00:00"), at(3, "09:00:00"),
                     at(4, "00:00:00")}),
    [](const auto& info) { return info.param.name; });

TEST(FirstShowing, IsAtOnceOutsideTheQuietHoursAndAtTheirEndInside) {
    // The three cases are a time outside, the last second inside, which ends the same day, and the
    // first second inside, which ends the day after.
    EXPECT_EQ(vq::firstShowing(at(3, "09:00:00"), every(30, "22:00", "07:00")), at(3, "09:00:00"));
    EXPECT_EQ(vq::firstShowing(at(3, "06:59:59"), every(30, "22:00", "07:00")), at(3, "07:00:00"));
    EXPECT_EQ(vq::firstShowing(at(3, "22:00:00"), every(30, "22:00", "07:00")), at(4, "07:00:00"));
}

TEST(FirstShowing, KeepsTheTimeZoneOfTheClock) {
    // The expected values are compared as date, time and time spec rather than as a moment, so the
    // test holds in whatever zone the machine is set to.
    const QDateTime local(QDate(2027, 1, 3), QTime(23, 0), Qt::LocalTime);
    const QDateTime end = vq::firstShowing(local, every(30, "22:00", "07:00"));
    EXPECT_EQ(end.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(end.date(), QDate(2027, 1, 4));
    EXPECT_EQ(end.time(), QTime(7, 0));
}

// Nights when Berlin's clocks go forward (28 March 2027, 02:00 to 03:00) or back (31 October 2027,
// 03:00 to 02:00), by the moment the last showing ended and the local time the next one is due.
struct ClockChangeCase {
    const char* name;
    vq::PopupSettings settings;
    QDateTime ended;
    // Day and time are kept without a zone: they are what a clock in Berlin shows, and the test
    // checks the zone separately.
    QDate nextDay;
    QTime nextTime;
    friend void PrintTo(const ClockChangeCase& c, std::ostream* os) { *os << c.name; }
};

const QTimeZone Berlin("Europe/Berlin");

QDateTime berlin(QDate day, QTime time) {
    return QDateTime(day, time, Berlin);
}

class NextShowingOverAClockChange : public testing::TestWithParam<ClockChangeCase> {};

TEST_P(NextShowingOverAClockChange, IsAMomentAfterTheLastEndedOutsideTheQuietHours) {
    const auto& c = GetParam();
    // The zone comes from the system's time zone data. Where that lacks it, the dates built from
    // it are invalid and the comparisons below would mean nothing.
    ASSERT_TRUE(Berlin.isValid());
    ASSERT_TRUE(c.ended.isValid());
    const QDateTime next = vq::nextShowing(c.ended, c.settings);
    ASSERT_TRUE(next.isValid());
    // On the autumn night 02:30 comes twice, and the date and time below are the same for both.
    // This check rules out the earlier one when the last showing ended after it.
    EXPECT_GT(next, c.ended);
    // Comparing QDateTime values compares moments whatever their zones, so the zone needs a check
    // of its own.
    EXPECT_EQ(next.timeZone(), Berlin);
    EXPECT_EQ(next.date(), c.nextDay);
    EXPECT_EQ(next.time(), c.nextTime);
    // A moment outside the quiet hours comes back unchanged, so equality shows that the result is
    // not itself still inside them.
    EXPECT_EQ(vq::outsideQuietHours(next, vq::quietHoursOf(c.settings)), next) << "inside the quiet hours";
}

const QDate Spring(2027, 3, 28);
const QDate Autumn(2027, 10, 31);

// In spring 02:30 does not exist, so quiet hours ending then end at 03:00, when the clock resumes;
// an end at 07:30 is not affected. In autumn 01:05 UTC is 02:05 on the second round, a time that
// could not be told from the first round if given in local time, so those cases start from UTC.
// Twenty minutes later it is 02:25, still inside, and the end is the second 02:30.
INSTANTIATE_TEST_SUITE_P(
    Table, NextShowingOverAClockChange,
    testing::Values(
        ClockChangeCase{"an_end_the_clock_skips_in_the_evening", every(30, "22:00", "02:30"),
                        berlin(Spring.addDays(-1), QTime(23, 0)), Spring, QTime(3, 0)},
        ClockChangeCase{"an_end_the_clock_skips_in_the_night", every(20, "22:00", "02:30"),
                        berlin(Spring, QTime(1, 30)), Spring, QTime(3, 0)},
        ClockChangeCase{"an_end_after_the_skipped_hour", every(20, "22:00", "07:30"),
                        berlin(Spring, QTime(1, 30)), Spring, QTime(7, 30)},
        ClockChangeCase{"an_end_the_clock_shows_twice_in_the_evening", every(30, "22:00", "02:30"),
                        berlin(Autumn.addDays(-1), QTime(23, 0)), Autumn, QTime(2, 30)},
        ClockChangeCase{"an_end_the_clock_shows_twice_on_its_second_round", every(20, "22:00", "02:30"),
                        QDateTime(Autumn, QTime(1, 5), Qt::UTC).toTimeZone(Berlin), Autumn, QTime(2, 30)},
        ClockChangeCase{"an_end_after_the_hour_shown_twice", every(20, "22:00", "07:30"),
                        QDateTime(Autumn, QTime(1, 5), Qt::UTC).toTimeZone(Berlin), Autumn, QTime(7, 30)}),
    [](const auto& info) { return info.param.name; });

TEST(FirstShowing, InTheQuietHoursOnTheNightTheClockSkipsTheirEndIsWhenItResumes) {
    ASSERT_TRUE(Berlin.isValid());
    const QDateTime end = vq::firstShowing(berlin(Spring, QTime(1, 30)), every(30, "22:00", "02:30"));
    // 01:00 UTC is the moment Berlin's clock jumps from 02:00 to 03:00. Comparing with UTC pins
    // the moment itself and not just the time shown.
    EXPECT_EQ(end, QDateTime(Spring, QTime(1, 0), Qt::UTC));
}

} // namespace
