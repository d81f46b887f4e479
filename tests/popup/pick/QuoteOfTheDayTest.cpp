// SPDX-License-Identifier: GPL-3.0-or-later
// The quote of the day: the same all day, for a file and a folder, another the next day, at the
// turn of a month and of a year, its own for each file, and over many days each quote about as
// often as any other. The days are given, as the popup's clock would tell them.

#include "popup/pick/QuoteOfTheDay.h"
#include "popup/pick/PopupDraw.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>

namespace {

std::string numberedQuotes(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += prefix + std::to_string(i) + "\n%\n";
    return text;
}

vq::CalendarDay calendarDay(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd(day);
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

class QuoteOfTheDay : public testing::Test {
  protected:
    QuoteOfTheDay() {
        vqtest::writeBytes(file_, numberedQuotes("Quote ", 1000));
        std::filesystem::create_directory(folder_);
        vqtest::writeBytes(folder_ + "/a", numberedQuotes("A ", 400));
        vqtest::writeBytes(folder_ + "/b", numberedQuotes("B ", 600));
    }

    // The caption shown on `day`; the clock's draw is never asked.
    static std::string shownOn(const std::string& path, vq::CalendarDay day, bool everyFileEqually = false) {
        vq::PopupDrawRules rules;
        rules.everyFileEqually = everyFileEqually;
        rules.quoteOfTheDay = day;
        return vq::drawPopupQuote(path, rules,
                                  [](std::size_t) -> std::size_t {
                                      ADD_FAILURE() << "the clock's draw was used";
                                      return 0;
                                  })
            .caption;
    }

    vqtest::TempHome home_;
    std::string file_ = home_.file("quotes"), folder_ = home_.file("folder");
};

// The paths are named from the test's own folder, so that the quotes drawn are the same on every
// run: a temporary folder's name, new each run, would now and then give two days the same quote.
class InItsFolder {
  public:
    explicit InItsFolder(const std::string& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InItsFolder() { std::filesystem::current_path(before_); }

  private:
    std::filesystem::path before_;
};

TEST_F(QuoteOfTheDay, StaysAllDayAndChangesWithTheDay) {
    const InItsFolder here(home_.path());
    struct Turn {
        vq::CalendarDay day, next;
    };
    const Turn turns[] = {
        {{2027, 1, 3}, {2027, 1, 4}},  {{2027, 1, 31}, {2027, 2, 1}},  {{2028, 2, 28}, {2028, 2, 29}},
        {{2028, 2, 29}, {2028, 3, 1}}, {{2026, 12, 31}, {2027, 1, 1}}, {{1999, 12, 31}, {2000, 1, 1}},
    };
    for (const auto& [day, next] : turns) {
        SCOPED_TRACE(testing::Message() << day.year << "-" << day.month << "-" << day.day);
        for (const bool everyFileEqually : {false, true}) {
            for (const std::string path : {"quotes", "folder"}) {
                const std::string first = shownOn(path, day, everyFileEqually);
                EXPECT_EQ(shownOn(path, day, everyFileEqually), first) << "a second showing the same day";
                EXPECT_NE(shownOn(path, next, everyFileEqually), first) << "the next day";
            }
        }
    }
}

TEST_F(QuoteOfTheDay, EachFileHasItsOwnAndOverManyDaysEachQuoteComesUpAlike) {
    // Two files of the same ten quotes: a file's day is its own, not its neighbour's.
    const std::string same = home_.file("same");
    for (const std::string& path : {file_, same})
        vqtest::writeBytes(path, numberedQuotes("Q", 10));

    constexpr int Days = 5000;
    std::map<std::string, int> times;
    int sameAsOther = 0, sameAsYesterday = 0;
    std::string yesterday;
    const std::chrono::sys_days start = std::chrono::year{2001} / 1 / 1;
    for (int i = 0; i < Days; ++i) {
        const vq::CalendarDay day = calendarDay(start + std::chrono::days{i});
        const std::string shown = shownOn(file_, day);
        ++times[shown];
        sameAsOther += shown == shownOn(same, day);
        sameAsYesterday += shown == yesterday;
        yesterday = shown;
    }
    ASSERT_EQ(times.size(), 10u);
    // Binomial, 500 expected, 21 standard deviation: 400 and 600 lie nearly five out.
    for (const auto& [caption, count] : times) {
        EXPECT_GE(count, 400) << caption;
        EXPECT_LE(count, 600) << caption;
    }
    // One day in ten by chance: 500 expected; each day's quote bound to the day alone would give 5000.
    EXPECT_GE(sameAsOther, 400);
    EXPECT_LE(sameAsOther, 600);
    EXPECT_GE(sameAsYesterday, 400);
    EXPECT_LE(sameAsYesterday, 600);
}

TEST(QuoteOfTheDayDraw, FollowsFromTheDayAndThePathAloneAndStaysBelowN) {
    const vq::RandomDraw first = vq::quoteOfTheDayDraw({2027, 1, 3}, "/q"),
                         again = vq::quoteOfTheDayDraw({2027, 1, 3}, "/q");
    for (std::size_t n : {1u, 2u, 7u, 1000u, 15000u}) {
        const std::size_t drawn = first(n);
        EXPECT_LT(drawn, n);
        EXPECT_EQ(again(n), drawn) << "the draws of one day follow one another alike";
    }
    EXPECT_EQ(first(0), 0u);
}

// The numbers themselves, worked out once: a change of any step (the hash of the path and the
// day, the generator, the reduction below n) shows another quote of the day to every user, so it
// must show here first.
TEST(QuoteOfTheDayDraw, DrawsTheSameNumbersOnEveryBuild) {
    struct Golden {
        vq::CalendarDay day;
        std::string path;
        std::size_t n;
        std::size_t drawn[3];
    };
    const Golden goldens[] = {
        {{2027, 1, 3}, "/home/ann/quotes", 1000, {701, 26, 730}},
        {{2027, 1, 4}, "/home/ann/quotes", 1000, {701, 340, 399}},
        {{2027, 1, 3}, "/home/ann/quotes/", 1000, {506, 336, 744}},
        {{2000, 2, 29}, "/usr/share/games/fortunes/zippy", 7, {2, 3, 5}},
        {{1999, 12, 31}, "/tmp/Caf\xE9.txt", 15000, {248, 8693, 2535}},
        {{2027, 1, 3}, "", 3, {1, 1, 2}},
    };
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.path);
        const vq::RandomDraw draw = vq::quoteOfTheDayDraw(golden.day, golden.path);
        for (const std::size_t expected : golden.drawn)
            EXPECT_EQ(draw(golden.n), expected);
    }

    // Below 2^63 + 1 nearly half the generator's outputs are drawn again; the second here is one
    // of them, where a plain remainder would give 8320925187893312749.
    static_assert(sizeof(std::size_t) == 8);
    const vq::RandomDraw draw = vq::quoteOfTheDayDraw({2027, 1, 3}, "/q");
    EXPECT_EQ(draw(SIZE_MAX), 13961289756837169146u);
    EXPECT_EQ(draw((std::size_t{1} << 63) + 1), 8839138239728131192u);
}

} // namespace
