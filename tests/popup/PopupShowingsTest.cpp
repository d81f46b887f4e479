// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's showings over a clock of the test's own: once, or every N minutes with nothing on
// screen and one coarse timer between showings, the options read again at each due time; as a
// window or a notification, and the window when no notification server answers.

#include "popup/PopupShowings.h"
#include "popup/MnemonicLabel.h"
#include "popup/PopupWindow.h"
#include "popup/pick/PopupDraw.h"
#include "tests/popup/FakeNotificationServer.h"
#include "tests/popup/PrivateSessionBus.h"
#include "tests/support/TestSupport.h"
#include "text/TextCodec.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Runs the popup's whole cycle against settings and quote files in a temporary home. The fixture
// hands the code under test a clock, a draw and a viewer of its own; a test writes the settings,
// starts the showings, moves the clock, and then either closes the window or makes the waiting
// timer fire. Moving the clock fires nothing by itself, so it has to be set before the step that
// reads it. Later fixtures add a private bus, with or without a notification server on it, to
// check notifications and the fall back to the window.
QDateTime local(const char* time, int day = 3) {
    return QDateTime(QDate(2027, 1, day), QTime::fromString(QString::fromLatin1(time), u"HH:mm:ss"),
                     Qt::LocalTime);
}

std::vector<PopupWindow*> popupWindows() {
    std::vector<PopupWindow*> windows;
    // Qt still lists a closed window until it is deleted, so only visible ones count as on screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* popup = qobject_cast<PopupWindow*>(w); popup && popup->isVisible())
            windows.push_back(popup);
    return windows;
}

class PopupShowingsTest : public testing::Test {
  protected:
    // The members are set up before this body runs, so the home exists by now. The folder must be
    // there before writeSettings puts a file in it.
    PopupShowingsTest() { QDir().mkpath(QString::fromStdString(home.path() + "/config/vekquote")); }

    // The settings naming `quotes` (or `path`), with these lines in section popup.
    void writeSettings(const std::string& popupLines, const std::string& path = {}) {
        // The popup lines come last and bring their own line ends. Tests call this again between
        // showings to change the options while the popup waits.
        vqtest::writeBytes(home.settingsFile("vekquote.ini"),
                           "[quotefile]\r\nfilename=" + (path.empty() ? quotes : path) + "\r\n[popup]\r\n" +
                               popupLines);
    }

    std::unique_ptr<vq::PopupShowings> makeShowings(QDBusConnection bus = QDBusConnection(QString()),
                                                    bool nativeWayland = false) {
        vq::PopupShowingsContext context;
        // Reads the fixture's time at each call, so assigning to now moves the popup's clock. The
        // callbacks hold a pointer to the fixture, so the showings must not outlive it.
        context.clock = [this] { return now; };
        context.draw = [this](std::size_t n) {
            ++draws;
            // The last of n choices is taken, which makes the quote predictable, and each call is
            // counted so that tests can tell whether and how often something was drawn.
            return n - 1;
        };
        context.bus = std::move(bus);
        // Short times keep the notification tests quick: a notification closes after 1.5 seconds,
        // well within the 5 seconds the tests wait for it.
        context.notificationTiming = {.closeAfter = 1500ms, .replyTimeout = 1000ms};
        context.nativeWayland = nativeWayland;
        context.openInViewer = [this](const std::string& file) { viewerOpened.push_back(file); };
        auto showings = std::make_unique<vq::PopupShowings>(std::move(context));
        // The spy is attached before the caller can start the showings, so an end during start is
        // counted too. Each call replaces the spy, and the count begins again at 0.
        finished = std::make_unique<QSignalSpy>(showings.get(), &vq::PopupShowings::finished);
        return showings;
    }

    static void closeTheWindow() {
        ASSERT_EQ(popupWindows().size(), 1u);
        // The next showing is counted from the clock's time at this close, so a test that cares
        // about it sets now first.
        popupWindows().front()->close();
        // Closed windows go once the event loop comes round.
        QTest::qWait(20);
        ASSERT_TRUE(popupWindows().empty());
    }

    static std::vector<QTimer*> activeTimers(const QObject& showings) {
        std::vector<QTimer*> active;
        // Looks through all descendants, so it also finds a timer that belongs to a child object.
        // Stopped timers are left out, as they wait for nothing.
        for (QTimer* t : showings.findChildren<QTimer*>())
            if (t->isActive())
                active.push_back(t);
        return active;
    }

    // The wait is over: the one timer fires now.
    static void beDue(const QObject& showings) {
        const auto timers = activeTimers(showings);
        ASSERT_EQ(timers.size(), 1u);
        // Listens before the restart, so the timeout cannot be missed.
        QSignalSpy fired(timers.front(), &QTimer::timeout);
        // Replaces the real wait, and with it the interval; a test that checks the interval must
        // do so before calling beDue. The clock does not move here, so the popup sees whatever now
        // was set to.
        timers.front()->start(0);
        // A very coarse timer keeps to whole seconds, even now.
        ASSERT_TRUE(fired.wait(3000));
        QTest::qWait(20);
    }

    vqtest::TempHome home;
    // Uses home, so it has to stay declared after it.
    std::string quotes = home.file("quotes.txt");
    QDateTime now = local("10:00:00");
    int draws = 0;
    std::vector<std::string> viewerOpened;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(PopupShowingsTest, WithTheOptionsUnsetItShowsOneWindowAndEndsWhenItCloses) {
    vqtest::writeBytes(quotes, "Only one\r\n");
    writeSettings("");
    auto showings = makeShowings();
    showings->start();
    ASSERT_EQ(popupWindows().size(), 1u);
    // The caption puts a line break before the quote, which the expected texts here therefore
    // begin with.
    EXPECT_EQ(popupWindows().front()->findChild<vq::MnemonicLabel*>("Display")->text(), "\n\rOnly one");
    EXPECT_EQ(finished->count(), 0);
    closeTheWindow();
    EXPECT_EQ(finished->count(), 1);
    EXPECT_FALSE(showings->nextDue());
    EXPECT_TRUE(activeTimers(*showings).empty());
}

// The options of section popup reach the draw: the draw here would take the last quote, a long one.
TEST_F(PopupShowingsTest, TheOptionsShapeTheQuoteShown) {
    struct Case {
        const char* options;
        bool folder;
        const char* shown;
        bool clockDrawn; // whether the clock's draw was asked at all
    };
    // The draw takes the last choice: the long quote, or the file beta in a folder. A limit of 10
    // leaves only "Short", and leaving out beta leaves alpha. The quote of the day depends on the
    // file's path, which differs from run to run, so that case has no fixed text and accepts
    // either quote.
    const Case cases[] = {
        {"", false, "\n\rA long quote of many words", true},
        {"MaxLength=10\r\n", false, "\n\rShort\n\r", true},
        {"QuoteOfTheDay=1\r\n", false, nullptr, false},
        {"", true, "\n\rSecond file", true},
        {"LeaveOut=beta\r\n", true, "\n\rFirst file", true},
    };
    const std::string folder = home.file("book");
    QDir().mkpath(QString::fromStdString(folder));
    vqtest::writeBytes(folder + "/alpha", "First file\r\n");
    vqtest::writeBytes(folder + "/beta", "Second file\r\n");
    vqtest::writeBytes(quotes, "Short\r\n\r\n\r\nA long quote of many words\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        writeSettings(c.options, c.folder ? folder : quotes);
        // The fixture lives through all the cases, so the count has to start again for each.
        draws = 0;
        auto showings = makeShowings();
        showings->start();
        ASSERT_EQ(popupWindows().size(), 1u);
        const QString text = popupWindows().front()->findChild<vq::MnemonicLabel*>("Display")->text();
        if (c.shown)
            EXPECT_EQ(text, QString::fromUtf8(c.shown));
        else
            EXPECT_TRUE(text.contains(u"Short") || text.contains(u"A long quote")) << text.toStdString();
        // Only whether the draw was asked is checked, not how often.
        EXPECT_EQ(draws > 0, c.clockDrawn);
        closeTheWindow();
    }
}

TEST_F(PopupShowingsTest, BetweenShowingsNoWindowAndOneCoarseTimerToNMinutesAfterTheLastEnded) {
    vqtest::writeBytes(quotes, "Only one\r\n");
    writeSettings("RepeatMinutes=30\r\n");
    auto showings = makeShowings();
    showings->start();
    ASSERT_EQ(popupWindows().size(), 1u);
    EXPECT_FALSE(showings->nextDue()) << "the next showing is counted from the end of this one";
    // Twenty seconds on screen: the next showing is due at 10:30:20 and not at 10:30:00, which
    // shows that the count starts at the end.
    now = local("10:00:20");
    closeTheWindow();
    EXPECT_EQ(finished->count(), 0);
    EXPECT_FALSE(showings->isShowing());
    EXPECT_EQ(showings->nextDue(), local("10:30:20"));
    const auto timers = activeTimers(*showings);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_TRUE(timers.front()->isSingleShot());
    EXPECT_EQ(timers.front()->timerType(), Qt::VeryCoarseTimer);
    // Exact, because the clock has not moved between the close and the arming of the timer.
    EXPECT_EQ(timers.front()->interval(), 30 * 60 * 1000);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed() && !popupWindows().empty());

    now = local("10:30:20");
    beDue(*showings);
    EXPECT_EQ(popupWindows().size(), 1u);
    EXPECT_EQ(draws, 2);
}

// One change of the options made while the popup waits, and what must follow when the old wait
// ends: a window, the end of all showings, or a new wait until the given time. No time is expected
// while a window is up, since the next one is counted from its close.
struct DueCase {
    const char* name;
    std::string optionsAtDue;
    bool shows;
    bool ends;
    std::optional<QDateTime> waitsUntil;
    friend void PrintTo(const DueCase& c, std::ostream* os) { *os << c.name; }
};

class PopupShowingsAtDue : public PopupShowingsTest, public testing::WithParamInterface<DueCase> {};

TEST_P(PopupShowingsAtDue, ReadsTheOptionsAgain) {
    const auto& c = GetParam();
    vqtest::writeBytes(quotes, "Only one\r\n");
    writeSettings("RepeatMinutes=30\r\n");
    auto showings = makeShowings();
    showings->start();
    now = local("10:00:20");
    closeTheWindow();

    // Written after the timer was armed with the old options. The wait itself stays as it was, and
    // the change counts only when it ends at 10:30:20.
    writeSettings(c.optionsAtDue);
    now = local("10:30:20");
    beDue(*showings);
    EXPECT_EQ(popupWindows().size(), c.shows ? 1u : 0u);
    EXPECT_EQ(finished->count(), c.ends ? 1 : 0);
    EXPECT_EQ(showings->nextDue(), c.waitsUntil);
    EXPECT_EQ(draws, c.shows ? 2 : 1) << "a quote drawn that is not shown";
}

// Without a repeat, whether 0 or a missing key, the popup ends without showing once more. With
// quiet hours from 10:15 to 11:00, the due time of 10:30:20 falls inside them, so it waits until
// 11:00 and draws nothing yet.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupShowingsAtDue,
    testing::Values(DueCase{"still_repeating", "RepeatMinutes=30\r\n", true, false, std::nullopt},
                    DueCase{"switched_off", "RepeatMinutes=0\r\n", false, true, std::nullopt},
                    DueCase{"key_removed", "", false, true, std::nullopt},
                    DueCase{"quiet_hours_set_meanwhile",
                            "RepeatMinutes=30\r\nQuietFrom=10:15\r\nQuietTo=11:00\r\n", false, false,
                            local("11:00:00")}),
    [](const auto& info) { return info.param.name; });

TEST_F(PopupShowingsTest, StartedInTheQuietHoursItShowsNothingUntilTheyEnd) {
    vqtest::writeBytes(quotes, "Only one\r\n");
    // These hours cross midnight, and the fixture's clock starts at 10:00, so the start falls into
    // their morning part.
    writeSettings("RepeatMinutes=30\r\nQuietFrom=22:00\r\nQuietTo=10:30\r\n");
    auto showings = makeShowings();
    showings->start();
    EXPECT_TRUE(popupWindows().empty());
    EXPECT_EQ(showings->nextDue(), local("10:30:00"));
    // No quote may be drawn before there is a showing for it.
    EXPECT_EQ(draws, 0);
    now = local("10:30:00");
    beDue(*showings);
    EXPECT_EQ(popupWindows().size(), 1u);
}

// The timer may fire up to half a second early: at the end of the quiet hours the popup then
// finds itself still in them, and a wait armed for what is left would fire at once, again and again.
TEST_F(PopupShowingsTest, DueJustBeforeTheQuietHoursEndItShowsAndAnyWaitIsWorthATimer) {
    struct Case {
        int msecsLeft; // of the quiet hours, when the timer fires
        bool shows;
    };
    // With 300 or 999 milliseconds left the popup shows, though the quiet hours are not quite
    // over. With 1500 left, at 10:29:58.5, it waits again for exactly that rest.
    for (const Case c : {Case{300, true}, Case{999, true}, Case{1500, false}}) {
        SCOPED_TRACE(c.msecsLeft);
        vqtest::writeBytes(quotes, "Only one\r\n");
        writeSettings("RepeatMinutes=30\r\nQuietFrom=22:00\r\nQuietTo=10:30\r\n");
        now = local("10:00:00");
        auto showings = makeShowings();
        showings->start();
        ASSERT_EQ(showings->nextDue(), local("10:30:00"));
        // Just short of the end on purpose, since beDue fires the timer whatever the clock says.
        now = local("10:30:00").addMSecs(-c.msecsLeft);
        beDue(*showings);
        EXPECT_EQ(popupWindows().size(), c.shows ? 1u : 0u);
        if (c.shows) {
            EXPECT_FALSE(showings->nextDue());
            closeTheWindow();
        } else {
            EXPECT_EQ(showings->nextDue(), local("10:30:00"));
            const auto timers = activeTimers(*showings);
            ASSERT_EQ(timers.size(), 1u);
            EXPECT_EQ(timers.front()->interval(), c.msecsLeft);
        }
    }
}

// Each showing on one day shows that day's quote, whatever the clock's draw; the next day, from
// midnight, brings its own.
TEST_F(PopupShowingsTest, TheQuoteOfTheDayHoldsAllDayAndChangesAtMidnight) {
    std::string lines;
    for (int i = 1; i <= 50; ++i)
        lines += "Quote number " + std::to_string(i) + "\r\n\r\n\r\n";
    vqtest::writeBytes(quotes, lines);
    writeSettings("RepeatMinutes=30\r\nQuoteOfTheDay=1\r\n");
    // Works out the expected quote for a day by calling the draw directly with that day. The
    // callback must not be used for a quote of the day, so being asked fails the test.
    const auto quoteOf = [this](int day) {
        vq::PopupDrawRules rules;
        rules.quoteOfTheDay = vq::CalendarDay{2027, 1, day};
        const vq::PopupDrawn drawn = vq::drawPopupQuote(quotes, rules, [](std::size_t) -> std::size_t {
            ADD_FAILURE() << "the quote of the day drawn from the clock";
            return 0;
        });
        return vq::decodeText(drawn.caption, drawn.encoding);
    };
    // The file's path is the test's own temporary one, new each run: two days that share a quote
    // are passed over, so that the change at midnight can be seen.
    int day = 3;
    // The bound keeps day + 1 within January. If no two neighbouring days differ by then, the
    // assertion below says so.
    while (day < 27 && quoteOf(day) == quoteOf(day + 1))
        ++day;
    const QString third = quoteOf(day);
    const QString fourth = quoteOf(day + 1);
    ASSERT_TRUE(third.contains(u"Quote number"));
    ASSERT_NE(third, fourth) << "a file whose quotes of these days differ";
    now = local("10:00:00", day);
    // Gives an empty string unless exactly one window is up, so a missing or a second window fails
    // the comparison as well.
    const auto shown = [] {
        const auto windows = popupWindows();
        return windows.size() == 1 ? windows.front()->findChild<vq::MnemonicLabel*>("Display")->text()
                                   : QString();
    };

    auto showings = makeShowings();
    showings->start();
    EXPECT_EQ(shown(), third);
    now = local("10:00:20", day);
    closeTheWindow();
    // Far later than the time the popup was due, but still the same date, which is all the quote
    // depends on.
    now = local("23:59:00", day);
    beDue(*showings);
    EXPECT_EQ(shown(), third);
    now = local("23:59:30", day);
    closeTheWindow();
    now = local("00:01:00", day + 1);
    beDue(*showings);
    EXPECT_EQ(shown(), fourth);
    closeTheWindow();
    // Three showings and not one draw from the clock.
    EXPECT_EQ(draws, 0);
}

TEST_F(PopupShowingsTest, AskedToShowNowItShowsAtOnceWhileWaitingAndNothingMoreWhileShowing) {
    vqtest::writeBytes(quotes, "Only one\r\n");
    writeSettings("RepeatMinutes=30\r\n");
    auto showings = makeShowings();
    showings->start();
    // Asked while a window is up, it must neither open a second one nor draw again.
    showings->showNow();
    EXPECT_EQ(popupWindows().size(), 1u);
    EXPECT_EQ(draws, 1);
    closeTheWindow();
    ASSERT_TRUE(showings->nextDue());
    now = local("10:05:00");
    showings->showNow();
    EXPECT_EQ(popupWindows().size(), 1u);
    EXPECT_FALSE(showings->nextDue());
    EXPECT_TRUE(activeTimers(*showings).size() <= 1u) << "only the window's own close timer";
    now = local("10:05:20");
    closeTheWindow();
    // The wait that was cut short, until 10:30:00, is gone; the new one is counted from the end of
    // the showing asked for, 10:05:20 plus 30 minutes.
    EXPECT_EQ(showings->nextDue(), local("10:35:20"));
}

class PopupShowingsNotified : public PopupShowingsTest {
  protected:
    vqtest::PrivateSessionBus bus;
    // Popup and server each have a connection of their own, as two programs would, both on a bus
    // that only this test uses. The bus is declared first because the connections come from it.
    QDBusConnection popupSide = bus.connect("popup");
    QDBusConnection serverSide = bus.connect("server");
};

TEST_F(PopupShowingsNotified, ANotificationOfTheQuoteFromItsFileInAFolderClosedAfterItsTime) {
    const std::string folder = home.file("book");
    QDir().mkpath(QString::fromStdString(folder));
    vqtest::writeBytes(folder + "/alpha", "First file\r\n");
    vqtest::writeBytes(folder + "/beta", "Second <file> && co\r\n");
    writeSettings("ShowAs=notification\r\n", folder);
    // Declared before the showings, so its name is on the bus when they start and it is destroyed
    // after them.
    vqtest::FakeNotificationServer server(serverSide, {"body", "actions"});
    auto showings = makeShowings(popupSide);
    showings->start();
    EXPECT_TRUE(popupWindows().empty());
    // Can be read at once: the server records the call in its own thread before it answers, so the
    // test's event loop need not run for it.
    const auto calls = server.notified();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].summary, "beta");
    // "&&" is resolved to one "&", while the angle brackets stay as they are, because this server
    // does not list markup among its capabilities.
    EXPECT_EQ(calls[0].body, "Second <file> & co");
    EXPECT_EQ(calls[0].icon, "org.example.vekquote.popup");
    EXPECT_EQ(calls[0].hints.value("desktop-entry").toString(), "org.example.vekquote.popup");
    // Actions are sent as pairs of a key and its label. The key is what comes back when the action
    // is pressed.
    EXPECT_EQ(calls[0].actions, (QStringList{"show-in-viewer", "Show in Viewer"}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished->count() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.closed().empty(); }, 5000));
    // 41 is the first id the fake server gives out. Seeing it here shows that the popup closed the
    // notification itself.
    EXPECT_EQ(server.closed(), std::vector<uint>{41});
    EXPECT_TRUE(viewerOpened.empty());
}

TEST_F(PopupShowingsNotified, ItsActionOpensTheViewerOnTheQuotesFile) {
    const std::string folder = home.file("book");
    QDir().mkpath(QString::fromStdString(folder));
    vqtest::writeBytes(folder + "/alpha", "First file\r\n");
    vqtest::writeBytes(folder + "/beta", "Second file\r\n");
    writeSettings("ShowAs=notification\r\nRepeatMinutes=10\r\n", folder);
    vqtest::FakeNotificationServer server(serverSide, {"body", "actions"});
    auto showings = makeShowings(popupSide);
    showings->start();
    ASSERT_EQ(server.notified().size(), 1u);
    now = local("10:00:05");
    // The signals reach the popup only once the event loop runs, which the wait below sees to.
    server.invokeAction(41, "show-in-viewer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !showings->isShowing(); }, 5000));
    EXPECT_EQ(viewerOpened, std::vector<std::string>{folder + "/beta"});
    // Pressing the action ends the showing like a close does, so the repeat is counted from
    // 10:00:05. As it repeats, finished must not come.
    EXPECT_EQ(showings->nextDue(), local("10:10:05"));
    EXPECT_EQ(finished->count(), 0);
}

TEST_F(PopupShowingsNotified, WithNoServerAnsweringTheSameQuoteIsShownInTheWindow) {
    vqtest::writeBytes(quotes, "First\r\n\r\n\r\nSecond\r\n");
    writeSettings("ShowAs=notification\r\n");
    // The bus is there, but nothing on it owns the notification service.
    auto showings = makeShowings(popupSide);
    showings->start();
    ASSERT_EQ(popupWindows().size(), 1u);
    EXPECT_EQ(popupWindows().front()->findChild<vq::MnemonicLabel*>("Display")->text(), "\n\rSecond");
    // One draw in all: the window takes over the quote already drawn for the notification instead
    // of drawing another.
    EXPECT_EQ(draws, 1);
    closeTheWindow();
    EXPECT_EQ(finished->count(), 1);
}

struct ShowAsCase {
    const char* name;
    const char* showAs;
    bool nativeWayland;
    bool notified;
    friend void PrintTo(const ShowAsCase& c, std::ostream* os) { *os << c.name; }
};

class PopupShowingsShowAs : public PopupShowingsNotified, public testing::WithParamInterface<ShowAsCase> {};

// Each case must lead to exactly one of the two, never both and never neither.
TEST_P(PopupShowingsShowAs, ChoosesTheNotificationOrTheWindow) {
    const auto& c = GetParam();
    vqtest::writeBytes(quotes, "Only one\r\n");
    writeSettings(std::string("ShowAs=") + c.showAs + "\r\n");
    vqtest::FakeNotificationServer server(serverSide, {"body"});
    auto showings = makeShowings(popupSide, c.nativeWayland);
    showings->start();
    EXPECT_EQ(server.notified().size(), c.notified ? 1u : 0u);
    EXPECT_EQ(popupWindows().size(), c.notified ? 0u : 1u);
    // A window stays until it is closed, while a notification ends by itself after its 1.5
    // seconds; either way the single showing then finishes.
    if (!c.notified)
        closeTheWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished->count() == 1; }, 5000));
}

// A named choice holds whatever the platform, so "window" stays a window even on native Wayland.
// Only "automatic" looks at the platform, and takes the notification there and the window
// elsewhere.
INSTANTIATE_TEST_SUITE_P(Table, PopupShowingsShowAs,
                         testing::Values(ShowAsCase{"window", "window", true, false},
                                         ShowAsCase{"notification", "notification", false, true},
                                         ShowAsCase{"automatic_on_x11", "automatic", false, false},
                                         ShowAsCase{"automatic_on_wayland_alone", "automatic", true, true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
