// SPDX-License-Identifier: GPL-3.0-or-later
// One waiting popup a session: the name on the session bus, the hand-over of a showing to the popup
// that has it, and the program that hands over and ends.

#include "popup/WaitingPopup.h"
#include "tests/popup/PrivateSessionBus.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class WaitingPopupTest : public testing::Test {
  protected:
    // A runtime folder of the test's own, for this process and the programs it starts.
    WaitingPopupTest() : oldRuntime_(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    }
    ~WaitingPopupTest() override {
        if (oldRuntime_.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    }

    // The popup program started on this bus, on a quote file of its own, with `repeatMinutes`.
    void startPopupProgram(QProcess& popup, const std::string& repeatMinutes) {
        QDir().mkpath(QString::fromStdString(home_.path() + "/config/vekquote"));
        vqtest::writeBytes(home_.file("quotes.txt"), "A quote\r\n");
        vqtest::writeBytes(home_.settingsFile("vekquote.ini"),
                           "[quotefile]\r\nfilename=" + home_.file("quotes.txt") +
                               "\r\n[popup]\r\nRepeatMinutes=" + repeatMinutes + "\r\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        popup.setProcessEnvironment(environment);
        popup.start(VEKQUOTE_POPUP_PROGRAM, {});
        ASSERT_TRUE(popup.waitForStarted(5000));
    }

    vqtest::PrivateSessionBus bus;

  private:
    QTemporaryDir runtime_;
    vqtest::TempHome home_;
    QByteArray oldRuntime_;
};

TEST_F(WaitingPopupTest, ItsLockTellsAStartWhetherOneMayWait) {
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::Free);
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::Free) << "looking takes no lock of its own";
    auto waiting = std::make_unique<vq::WaitingPopup>();
    ASSERT_TRUE(waiting->claim(bus.connect("waiting")));
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::HeldElsewhere);
    waiting.reset();
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::Free);

    // With no runtime folder to look in, only the bus can tell.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::Unknown);
}

TEST_F(WaitingPopupTest, TheFirstHasTheNameAndAnotherHandsItsShowingToIt) {
    auto waiting = std::make_unique<vq::WaitingPopup>();
    QSignalSpy asked(waiting.get(), &vq::WaitingPopup::showNowAsked);
    ASSERT_TRUE(waiting->claim(bus.connect("waiting")));

    const QDBusConnection started = bus.connect("started");
    vq::WaitingPopup second;
    EXPECT_FALSE(second.claim(started));
    EXPECT_TRUE(vq::handOverToWaitingPopup(started));
    EXPECT_EQ(asked.count(), 1);

    // Once the waiting one has ended, no one takes the call, and the next popup may wait.
    waiting.reset();
    EXPECT_FALSE(vq::handOverToWaitingPopup(started));
    EXPECT_TRUE(second.claim(started));
}

TEST_F(WaitingPopupTest, WithNoOneWaitingOrNoBusNothingIsHandedOver) {
    EXPECT_FALSE(vq::handOverToWaitingPopup(bus.connect("alone")));
    EXPECT_FALSE(vq::handOverToWaitingPopup(QDBusConnection(QString())));
    vq::WaitingPopup waiting;
    EXPECT_FALSE(waiting.claim(QDBusConnection(QString())));
}

// The popup program itself, started while one waits, with its own options saying once or every
// few minutes: it hands over and ends, with no window of its own.
class PopupProgramStarted : public WaitingPopupTest, public testing::WithParamInterface<const char*> {};

TEST_P(PopupProgramStarted, WhileOneWaitsHandsOverAndEnds) {
    vq::WaitingPopup waiting;
    QSignalSpy asked(&waiting, &vq::WaitingPopup::showNowAsked);
    ASSERT_TRUE(waiting.claim(bus.connect("waiting")));

    QProcess popup;
    ASSERT_NO_FATAL_FAILURE(startPopupProgram(popup, GetParam()));
    // The waiting popup answers from this event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.state() == QProcess::NotRunning; }, 10000))
        << "the started popup did not end: it showed a quote of its own";
    EXPECT_EQ(popup.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(popup.exitCode(), 0);
    EXPECT_EQ(asked.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Options, PopupProgramStarted, testing::Values("0", "30"),
                         [](const auto& info) { return std::string("repeat_") + info.param; });

// The popup program that repeats, started with nobody waiting: it holds the lock from its start
// and takes the name on the bus once its window is on screen, so that a later popup hands over.
TEST_F(WaitingPopupTest, AProgramThatRepeatsBecomesTheWaitingOne) {
    QProcess popup;
    ASSERT_NO_FATAL_FAILURE(startPopupProgram(popup, "30"));
    const QDBusConnection started = bus.connect("started");
    EXPECT_TRUE(QTest::qWaitFor([&] { return vq::handOverToWaitingPopup(started); }, 10000))
        << "the repeating popup never took the name";
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::HeldElsewhere);
    popup.kill();
    popup.waitForFinished(5000);
    EXPECT_EQ(vq::waitingLock(), vq::WaitingLock::Free) << "a lock dies with its holder";
}

// A popup that repeats, started while another holds the lock but has not yet its name (its first
// window is still being painted): it asks again until the name is there, hands over and ends,
// rather than becoming a second waiting popup.
TEST_F(WaitingPopupTest, AProgramStartedBeforeTheWaitingOneHasItsNameHandsOverOnceItHasIt) {
    vq::WaitingPopup waiting;
    QSignalSpy asked(&waiting, &vq::WaitingPopup::showNowAsked);
    ASSERT_EQ(waiting.takeLock(), vq::WaitingLock::Free);

    QProcess popup;
    ASSERT_NO_FATAL_FAILURE(startPopupProgram(popup, "30"));
    QTest::qWait(500);
    ASSERT_TRUE(waiting.claim(bus.connect("waiting")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.state() == QProcess::NotRunning; }, 10000))
        << "the started popup went on as a second waiting popup";
    EXPECT_EQ(popup.exitCode(), 0);
    EXPECT_EQ(asked.count(), 1);
}

} // namespace
