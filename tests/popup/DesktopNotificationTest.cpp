// SPDX-License-Identifier: GPL-3.0-or-later
// The quote as a desktop notification, against a notification server of the test's own: what it
// is sent, its action only where the server shows actions, its close by the popup, and no
// notification at all when the server does not answer.

#include "popup/DesktopNotification.h"
#include "tests/popup/FakeNotificationServer.h"
#include "tests/popup/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// The caption holds what the expected bodies check: the leading line break goes, "\n\r" inside
// becomes "\n", "&&" becomes one "&", the single "&" before "true" is dropped, and the tags show
// whether markup is escaped.
vq::NotificationRequest aQuote() {
    return {.appName = "VEKQuoteDS",
            .icon = "org.example.vekquote.popup",
            .desktopEntry = "org.example.vekquote.popup",
            .summary = "computers",
            .caption = "\n\rA <b>bold</b> && &true\n\rline",
            .layout = vq::QuoteLayout::Suite,
            .actionLabel = "Show in Viewer"};
}

class DesktopNotificationTest : public testing::Test {
  protected:
    // Declared before the two connections because members are initialised in this order and both
    // are opened on this bus.
    vqtest::PrivateSessionBus bus;
    QDBusConnection popupSide = bus.connect("popup");
    QDBusConnection serverSide = bus.connect("server");
};

// One kind of server: the capabilities it announces, and the action list and body it must then be
// sent.
struct CapabilityCase {
    const char* name;
    QStringList capabilities;
    QStringList actions;
    QString body;
    // GoogleTest finds this by argument lookup and prints the case by its name instead of dumping
    // its bytes.
    friend void PrintTo(const CapabilityCase& c, std::ostream* os) { *os << c.name; }
};

class NotificationCapabilities : public DesktopNotificationTest,
                                 public testing::WithParamInterface<CapabilityCase> {};

TEST_P(NotificationCapabilities, SendsTheQuoteAsBodyTheFileAsSummaryTheIconAndTheActionWhereOffered) {
    const auto& c = GetParam();
    vqtest::FakeNotificationServer server(serverSide, c.capabilities);
    vq::DesktopNotification notification(popupSide);
    ASSERT_TRUE(notification.show(aQuote()));

    const auto calls = server.notified();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].appName, "VEKQuoteDS");
    // In the notification protocol, 0 asks for a new notification instead of replacing one already
    // shown.
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_EQ(calls[0].icon, "org.example.vekquote.popup");
    EXPECT_EQ(calls[0].summary, "computers");
    EXPECT_EQ(calls[0].body, c.body);
    EXPECT_EQ(calls[0].actions, c.actions);
    EXPECT_EQ(calls[0].hints.value("desktop-entry").toString(), "org.example.vekquote.popup");
    // The popup's own time, which servers that keep to it keep too.
    EXPECT_EQ(calls[0].expireTimeout, 20000);
    EXPECT_TRUE(server.closed().empty());
}

// Actions travel as a flat list of key and label, and stay empty unless the server announces
// "actions". With "body-markup" the text is escaped after its ampersands are resolved, so "&&"
// first becomes "&" and then "&amp;", and the quote's own tags appear as plain text.
INSTANTIATE_TEST_SUITE_P(
    Table, NotificationCapabilities,
    testing::Values(CapabilityCase{"plain_server", {"body"}, {}, "A <b>bold</b> & true\nline"},
                    CapabilityCase{"actions",
                                   {"body", "actions"},
                                   {"show-in-viewer", "Show in Viewer"},
                                   "A <b>bold</b> & true\nline"},
                    CapabilityCase{"body_markup",
                                   {"body", "body-markup", "persistence"},
                                   {},
                                   "A &lt;b&gt;bold&lt;/b&gt; &amp; true\nline"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DesktopNotificationTest, IsClosedByThePopupAfterItsTimeAndEndsOnce) {
    vqtest::FakeNotificationServer server(serverSide, {"body"});
    // The short time replaces the default 20000 ms checked above, so the close can be awaited
    // here.
    vq::DesktopNotification notification(popupSide, {.closeAfter = 1000ms, .replyTimeout = 2000ms});
    QSignalSpy closed(&notification, &vq::DesktopNotification::closed);
    ASSERT_TRUE(notification.show(aQuote()));
    QTest::qWait(100);
    EXPECT_TRUE(server.closed().empty()) << "closed before its time";
    // Waiting runs the event loop, which both the popup's timer and the fake server in this same
    // process need in order to act.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.closed().empty(); }, 5000));
    // The fake server numbers its first notification 41, and the close must carry the id it
    // returned.
    EXPECT_EQ(server.closed(), std::vector<uint>{41});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(server.notified().at(0).expireTimeout, 1000);
}

// Both notifications share one connection and the server's signals reach both, so each must
// compare the id in the signal with its own. The first gets 41 and the second 42; invoking 42 must
// ask for the viewer once and end only the second.
TEST_F(DesktopNotificationTest, TheActionOfItsOwnNotificationAsksForTheViewerAndEndsIt) {
    vqtest::FakeNotificationServer server(serverSide, {"body", "actions"});
    vq::DesktopNotification first(popupSide);
    ASSERT_TRUE(first.show(aQuote()));
    vq::DesktopNotification second(popupSide);
    ASSERT_TRUE(second.show(aQuote()));
    QSignalSpy firstAsked(&first, &vq::DesktopNotification::actionInvoked);
    QSignalSpy secondAsked(&second, &vq::DesktopNotification::actionInvoked);
    QSignalSpy secondClosed(&second, &vq::DesktopNotification::closed);

    server.invokeAction(42, "show-in-viewer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondClosed.count() == 1; }, 5000));
    EXPECT_EQ(secondAsked.count(), 1);
    EXPECT_EQ(firstAsked.count(), 0);
    // The right id with a key that was not offered must be ignored as well. The wait that follows
    // gives the signal time to arrive, since a count of zero read at once would prove nothing.
    server.invokeAction(41, "another-key");
    QTest::qWait(200);
    EXPECT_EQ(firstAsked.count(), 0);
}

TEST_F(DesktopNotificationTest, ClosedByTheUserItEndsWithoutBeingClosedAgain) {
    vqtest::FakeNotificationServer server(serverSide, {"body"});
    // 800 ms leaves time for the dismissal to arrive first, yet passes within the 1000 ms wait
    // below, so a timer left running would send its close before the check.
    vq::DesktopNotification notification(popupSide, {.closeAfter = 800ms, .replyTimeout = 2000ms});
    QSignalSpy closed(&notification, &vq::DesktopNotification::closed);
    ASSERT_TRUE(notification.show(aQuote()));
    QDBusMessage dismissed = QDBusMessage::createSignal(
        "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "NotificationClosed");
    // The signal carries the notification's id and a reason, where 2 means dismissed by the user.
    // Both must be unsigned to match the protocol's signature.
    dismissed << uint{41} << uint{2};
    serverSide.send(dismissed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 5000));
    // Past the popup's own time: its close is not sent after the user's.
    QTest::qWait(1000);
    EXPECT_TRUE(server.closed().empty());
    EXPECT_EQ(closed.count(), 1);
}

// When server is false no fake server is created and answer is not used.
struct NoAnswerCase {
    const char* name;
    bool server;
    vqtest::ServerAnswer answer;
    friend void PrintTo(const NoAnswerCase& c, std::ostream* os) { *os << c.name; }
};

class NotificationNotAnswered : public DesktopNotificationTest,
                                public testing::WithParamInterface<NoAnswerCase> {};

TEST_P(NotificationNotAnswered, IsNotShown) {
    const auto& c = GetParam();
    // Stays null in the case without a server, leaving the bus with nobody to take the call.
    // Declared before the notification, it also outlives it.
    std::unique_ptr<vqtest::FakeNotificationServer> server;
    if (c.server)
        server = std::make_unique<vqtest::FakeNotificationServer>(serverSide, QStringList{"body"}, c.answer);
    // The reply timeout bounds how long show waits for the server that never answers.
    vq::DesktopNotification notification(popupSide, {.closeAfter = 300ms, .replyTimeout = 300ms});
    QSignalSpy closed(&notification, &vq::DesktopNotification::closed);
    EXPECT_FALSE(notification.show(aQuote()));
    // Longer than closeAfter, so a close timer started despite the failed show would have fired by
    // now and been counted.
    QTest::qWait(500);
    EXPECT_EQ(closed.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, NotificationNotAnswered,
                         testing::Values(NoAnswerCase{"no_server", false, vqtest::ServerAnswer::Normally},
                                         NoAnswerCase{"error", true, vqtest::ServerAnswer::WithError},
                                         NoAnswerCase{"no_answer_in_time", true,
                                                      vqtest::ServerAnswer::Never}),
                         [](const auto& info) { return info.param.name; });

// Uses no fixture, because the fixture would start a bus. The connection here is not open, and
// show must report that by returning false.
TEST(DesktopNotification, WithoutASessionBusIsNotShown) {
    vq::DesktopNotification notification{QDBusConnection(QString())};
    EXPECT_FALSE(notification.show(aQuote()));
}

} // namespace
