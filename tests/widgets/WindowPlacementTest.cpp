// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowPlacement.h"
#include "files/FileFailure.h"
#include "settings/IniFile.h"
#include "settings/PlacementRecord.h"
#include "settings/SettingsFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <cmath>
#include <memory>

namespace {

// What the window under test sees: the primary screen of the offscreen platform.
struct Screen {
    int width, height, ppi;
    // The ending that marks a key as belonging to one screen size, as in NormPos(99999x1) further
    // down.
    std::string suffix() const { return vq::screenSizeSuffix(width, height); }
};

// Qt gives the logical resolution as a real number, but the record holds an integer, so it is
// rounded before the two are compared.
Screen presentScreen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return {s->geometry().width(), s->geometry().height(),
            static_cast<int>(std::lround(s->logicalDotsPerInch()))};
}

// A window laid out as designed, the way the viewer makes its main window.
std::unique_ptr<QWidget> designedWindow() {
    // These numbers come back in later tests: as a QRect they are left, top, width and height,
    // while the file stores the right and bottom edges, 46 + 477 = 523 and 23 + 260 = 283.
    auto window = std::make_unique<QWidget>();
    window->setGeometry(46, 23, 477, 260);
    return window;
}

class WindowPlacementTest : public testing::Test {
  protected:
    // Declared before the path, whose initialiser asks it for the settings file.
    vqtest::TempHome home;
    std::string path = home.settingsFile("vekquote.ini");
    Screen screen = presentScreen();

    // Restores a fresh designed window from the file, as the next run of the program would.
    std::unique_ptr<QWidget> nextRun(std::unique_ptr<vq::WindowPlacement>& placement) {
        // The placement goes back through the parameter because the tests go on to save with it or
        // destroy it. Restoring comes before show(), so the window first appears in its recorded
        // state.
        auto window = designedWindow();
        placement = std::make_unique<vq::WindowPlacement>(window.get(), path, "Position");
        placement->restore();
        window->show();
        return window;
    }

    // Creates the settings folder and then a file with just the section the placements here use.
    // The keys must bring their own line ends.
    void writeRecord(const std::string& keys) {
        QDir().mkpath(QString::fromStdString(vq::settingsFolder()));
        vqtest::writeBytes(path, "[Position]\r\n" + keys);
    }
};

TEST_F(WindowPlacementTest, NormalRectangleRoundTripsThroughTheFile) {
    {
        // The window is declared first so that the placement, which points to it, is destroyed
        // first. The block ends before the file is read, so anything the destructor wrote would be
        // seen.
        auto window = designedWindow();
        vq::WindowPlacement placement(window.get(), path, "Position");
        placement.restore();
        window->show();
        window->setGeometry(123, 77, 401, 233);
        placement.save(false);
    }
    const vq::IniFile ini(path);
    // Stored as left, top, right, bottom: 123 + 401 = 524 and 77 + 233 = 310.
    EXPECT_EQ(ini.readString("Position", "NormPos", ""), "123,77,524,310");
    EXPECT_EQ(ini.readString("Position", "NormPos" + screen.suffix(), ""), "123,77,524,310");
    EXPECT_EQ(ini.readInteger("Position", "PixelsPerInch", 0), screen.ppi);
    // save(false) wrote the 0; a second save by the destructor would have put 1 here.
    EXPECT_EQ(ini.readString("Position", "Visible", ""), "0") << "a saved component does not save again";

    std::unique_ptr<vq::WindowPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_EQ(window->geometry(), QRect(123, 77, 401, 233));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
}

TEST_F(WindowPlacementTest, MaximizedWindowKeepsItsNormalRectangle) {
    {
        auto window = designedWindow();
        vq::WindowPlacement placement(window.get(), path, "Position");
        placement.restore();
        // Set before maximizing, so that this becomes the normal rectangle the record must keep.
        window->setGeometry(30, 40, 300, 200);
        window->showMaximized();
        placement.save(false);
    }
    // In the record 3 stands for maximized and 2 for minimized.
    EXPECT_EQ(vq::IniFile(path).readInteger("Position", "ShowCmd", 0), 3);
    std::unique_ptr<vq::WindowPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(30, 40, 300, 200));
}

TEST_F(WindowPlacementTest, KeysOfThisScreenSizeWinOverThePlainKeys) {
    // The two rectangles differ so that the result tells which key was used: 10,20,310,220 gives
    // 300 by 200 at 10,20, and the plain key would give 100 by 200 at 1,2.
    writeRecord("PixelsPerInch=" + std::to_string(screen.ppi) + "\r\nNormPos=1,2,101,202\r\nNormPos" +
                screen.suffix() + "=10,20,310,220\r\n");
    std::unique_ptr<vq::WindowPlacement> placement;
    EXPECT_EQ(nextRun(placement)->geometry(), QRect(10, 20, 300, 200));
}

TEST_F(WindowPlacementTest, PlainKeysServeAnotherScreenSize) {
    // The suffixed key names a size the test screen does not have, so it has to be ignored
    // although it comes first.
    writeRecord("PixelsPerInch=" + std::to_string(screen.ppi) +
                "\r\nNormPos(99999x1)=10,20,310,220\r\nNormPos=1,2,101,202\r\n");
    std::unique_ptr<vq::WindowPlacement> placement;
    EXPECT_EQ(nextRun(placement)->geometry(), QRect(1, 2, 100, 200));
}

TEST_F(WindowPlacementTest, AnotherPixelsPerInchRestoresOnlyTheState) {
    // Adding 24 makes the recorded resolution differ on whatever screen the test runs. The
    // rectangle is then dropped, while ShowCmd still applies.
    writeRecord("ShowCmd=3\r\nPixelsPerInch=" + std::to_string(screen.ppi + 24) +
                "\r\nNormPos=1,2,101,202\r\n");
    std::unique_ptr<vq::WindowPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(46, 23, 477, 260)) << "designed position kept";
}

TEST_F(WindowPlacementTest, MinimizedRecordStartsMinimizedAndSavesAsMinimized) {
    writeRecord("ShowCmd=2\r\nPixelsPerInch=" + std::to_string(screen.ppi) + "\r\nNormPos=5,6,205,106\r\n");
    std::unique_ptr<vq::WindowPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(window->normalGeometry(), QRect(5, 6, 200, 100));
    // Saved while minimized, the record must still carry the normal rectangle, 5 + 200 = 205 and 6
    // + 100 = 106.
    placement->save(false);
    EXPECT_EQ(vq::IniFile(path).readInteger("Position", "ShowCmd", 0), 2);
    EXPECT_EQ(vq::IniFile(path).readString("Position", "NormPos", ""), "5,6,205,106");
}

TEST_F(WindowPlacementTest, NoRecordLeavesTheDesignedWindow) {
    std::unique_ptr<vq::WindowPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_EQ(window->geometry(), QRect(46, 23, 477, 260));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    // Restoring counts as done even when there was no record; otherwise a first run could never
    // save one.
    EXPECT_TRUE(placement->hasRestored());
}

TEST_F(WindowPlacementTest, NothingIsWrittenBeforeTheFirstRestore) {
    {
        auto window = designedWindow();
        vq::WindowPlacement placement(window.get(), path, "Position");
        EXPECT_FALSE(placement.hasRestored());
        // Before a restore this call does nothing, and it must not throw either.
        placement.save(false);
    } // the destructor has nothing to save either
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(WindowPlacementTest, DestructionSavesAnUnsavedRecordAsVisible) {
    std::unique_ptr<vq::WindowPlacement> placement;
    auto window = nextRun(placement);
    // Destroyed by hand while the window still exists, so the save in the destructor can read its
    // geometry.
    placement.reset();
    EXPECT_EQ(vq::IniFile(path).readString("Position", "Visible", ""), "1");
    EXPECT_EQ(vq::IniFile(path).readString("Position", "NormPos", ""), "46,23,523,283");
}

TEST_F(WindowPlacementTest, RefusedWriteThrowsAndDestructionShowsIt) {
    // A plain file stands where a folder is needed, so the path cannot be created and the system
    // answers ENOTDIR.
    vqtest::writeBytes(home.file("plain"), "not a folder");
    const std::string refused = home.file("plain") + "/sub/vekquote.ini";
    // Declared outside the block so that it outlives the placement and records what its destructor
    // shows.
    vqtest::FailureRecorder failures;
    {
        auto window = designedWindow();
        vq::WindowPlacement placement(window.get(), refused, "Position");
        placement.restore();
        try {
            placement.save(false);
            ADD_FAILURE() << "a refused write must throw";
        } catch (const vq::FileFailure& e) {
            EXPECT_EQ(e.message(), "Unable to write to " + refused);
            EXPECT_EQ(e.reason(), std::strerror(ENOTDIR));
        }
        // An explicit save reports by throwing alone; no box may have been shown so far.
        EXPECT_TRUE(failures.shown().empty());
    }
    // The failed save left the record unsaved, which is why the destructor makes another attempt.
    // A destructor should not throw, so this failure goes to a box.
    ASSERT_EQ(failures.shown().size(), 1u) << "the destructor tries again and shows the failure";
    EXPECT_EQ(failures.lastText().toStdString(),
              "Unable to write to " + refused + ".\n" + std::strerror(ENOTDIR));
}

} // namespace
