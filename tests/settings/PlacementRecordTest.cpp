// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFailure.h"
#include "FormPlacement.h"
#include "IniFile.h"
#include "PlacementRecord.h"
#include "SettingsFolder.h"
#include "TestSupport.h"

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

using vq::PlacementRecord;
using vq::PlacementRect;

// What the window under test sees: the primary screen of the offscreen platform.
struct Screen {
    int width, height, ppi;
    std::string suffix() const { return vq::screenSizeSuffix(width, height); }
};

Screen presentScreen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return {s->geometry().width(), s->geometry().height(),
            static_cast<int>(std::lround(s->logicalDotsPerInch()))};
}

// A window laid out as designed, the way the viewer makes its main window.
std::unique_ptr<QWidget> designedWindow() {
    auto window = std::make_unique<QWidget>();
    window->setGeometry(46, 23, 477, 260);
    return window;
}

// ---- The record as bytes ----

struct RecordCase {
    const char* name;
    PlacementRecord record;
    int screenWidth, screenHeight;
    bool visible;
    const char* section; // as it stands in the file after writing
};

class PlacementRecordLayout : public testing::TestWithParam<RecordCase> {};

TEST_P(PlacementRecordLayout, WritesEveryKeyInOrderAndKeepsTheRestOfTheFile) {
    vqtest::TempHome home;
    const std::string path = home.file("vekquote.ini");
    const std::string before = "; kept\r\n[quotefile]\r\nfilename=Quote.txt\r\n\r\ngarbage line\n";
    vqtest::writeBytes(path, before);
    vq::IniFile ini(path);
    const auto& c = GetParam();
    vq::writePlacementRecord(ini, "Position", c.record, c.screenWidth, c.screenHeight, c.visible);
    EXPECT_EQ(vqtest::readBytes(path), before + c.section);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementRecordLayout,
    testing::Values(
        RecordCase{"normal_closing",
                   {0, 0, 1, 96, {-1, -1, -1, -1}, {462, 235, 939, 495}},
                   1280,
                   1024,
                   false,
                   "[Position]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n"
                   "MinMaxPos(1280x1024)=-1,-1,-1,-1\r\nMinMaxPos=-1,-1,-1,-1\r\n"
                   "NormPos(1280x1024)=462,235,939,495\r\nNormPos=462,235,939,495\r\nVisible=0\r\n"},
        RecordCase{"minimized_destroyed_left_of_screen",
                   {0, 2, 2, 120, {-32000, -32000, -4, -4}, {-300, 10, 177, 270}},
                   800,
                   600,
                   true,
                   "[Position]\r\nFormVersion=0\r\nFlags=2\r\nShowCmd=2\r\nPixelsPerInch=120\r\n"
                   "MinMaxPos(800x600)=-32000,-32000,-4,-4\r\nMinMaxPos=-32000,-32000,-4,-4\r\n"
                   "NormPos(800x600)=-300,10,177,270\r\nNormPos=-300,10,177,270\r\nVisible=1\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST(PlacementRecord, RewritingKeepsOnePairPerScreenSizeAndThePlainKeysFollowTheLast) {
    vqtest::TempHome home;
    vq::IniFile ini(home.file("VekQuote"));
    PlacementRecord big{0, 0, 3, 96, {-1, -1, -1, -1}, {0, 0, 1900, 1000}};
    PlacementRecord small{0, 0, 1, 96, {-1, -1, -1, -1}, {10, 20, 110, 220}};
    vq::writePlacementRecord(ini, "FormStorage", big, 1920, 1080, false);
    vq::writePlacementRecord(ini, "FormStorage", small, 800, 600, false);

    EXPECT_EQ(ini.sectionKeys("FormStorage"),
              (std::vector<std::string>{"FormVersion", "Flags", "ShowCmd", "PixelsPerInch",
                                        "MinMaxPos(1920x1080)", "MinMaxPos", "NormPos(1920x1080)", "NormPos",
                                        "Visible", "MinMaxPos(800x600)", "NormPos(800x600)"}));
    const auto normPosAt = [&](int w, int h) {
        return vq::readPlacementRecord(ini, "FormStorage", w, h).NormPos;
    };
    EXPECT_EQ(normPosAt(1920, 1080), big.NormPos) << "own screen size wins";
    EXPECT_EQ(normPosAt(800, 600), small.NormPos);
    EXPECT_EQ(normPosAt(1024, 768), small.NormPos) << "plain keys hold the last one";
    EXPECT_EQ(vq::readPlacementRecord(ini, "FormStorage", 1920, 1080).ShowCmd, 1)
        << "one state for all sizes";
}

TEST(PlacementRecord, ShowCommandsMapToThreeStates) {
    using enum vq::PlacementShow;
    const std::pair<int, vq::PlacementShow> table[] = {
        {1, Normal},    {5, Normal}, {9, Normal}, {2, Minimized}, {6, Minimized}, {7, Minimized},
        {3, Maximized}, {0, Normal}, {4, Normal}, {8, Normal},    {-1, Normal},   {10, Normal}};
    for (const auto& [cmd, state] : table)
        EXPECT_EQ(vq::placementShowOf(cmd), state) << "ShowCmd " << cmd;
}

TEST(PlacementRecord, GeometryNeedsTheSamePixelsPerInchAndARealRectangle) {
    const std::vector<PlacementRect> screens{{0, 0, 800, 600}};
    const auto geometry = [&](PlacementRect r, int ppi) {
        return vq::placementGeometry({0, 0, 1, 96, {-1, -1, -1, -1}, r}, ppi, screens);
    };
    EXPECT_EQ(geometry({10, 20, 110, 220}, 96), (PlacementRect{10, 20, 110, 220}));
    EXPECT_EQ(geometry({10, 20, 110, 220}, 120), std::nullopt);
    EXPECT_EQ(geometry({110, 20, 110, 220}, 96), std::nullopt) << "left must lie left of right";
    EXPECT_EQ(geometry({110, 20, 10, 220}, 96), std::nullopt);
    EXPECT_EQ(geometry({10, 220, 110, 220}, 96), std::nullopt) << "no height";
    EXPECT_EQ(geometry({-100, 0, 2147483647, 100}, 96), (PlacementRect{-100, 0, 16777115, 100}))
        << "no overflow on extreme edges";
    EXPECT_EQ(geometry({-200, 550, 100, 700}, 96), (PlacementRect{-200, 550, 100, 700}))
        << "partly visible stays";
    EXPECT_EQ(geometry({2000, 1500, 2300, 1700}, 96), (PlacementRect{500, 400, 800, 600}))
        << "moved onto the screen";
    EXPECT_EQ(geometry({-5000, 10, -1000, 110}, 96), (PlacementRect{0, 10, 800, 110})) << "and shrunk to fit";
}

TEST(PlacementRecord, DamagedPositionsReadAsZero) {
    EXPECT_EQ(vq::parseFourInts("1,-2,0x10,4"), (std::array<int, 4>{1, -2, 16, 4}));
    EXPECT_EQ(vq::parseFourInts("1,x,3"), (std::array<int, 4>{1, 0, 3, 0}));
    EXPECT_EQ(vq::parseFourInts(""), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(vq::parseFourInts("1,2,3,4,5"), (std::array<int, 4>{1, 2, 3, 4}));
}

// ---- The component on a real window ----

class FormPlacementTest : public testing::Test {
  protected:
    vqtest::TempHome home;
    std::string path = home.settingsFile("vekquote.ini");
    Screen screen = presentScreen();

    // Restores a fresh designed window from the file, as the next run of the program would.
    std::unique_ptr<QWidget> nextRun(std::unique_ptr<vq::FormPlacement>& placement) {
        auto window = designedWindow();
        placement = std::make_unique<vq::FormPlacement>(window.get(), path, "Position");
        placement->restore();
        window->show();
        return window;
    }

    void writeRecord(const std::string& keys) {
        QDir().mkpath(QString::fromStdString(vq::settingsFolder()));
        vqtest::writeBytes(path, "[Position]\r\n" + keys);
    }
};

TEST_F(FormPlacementTest, NormalRectangleRoundTripsThroughTheFile) {
    {
        auto window = designedWindow();
        vq::FormPlacement placement(window.get(), path, "Position");
        placement.restore();
        window->show();
        window->setGeometry(123, 77, 401, 233);
        placement.save(false);
    }
    const vq::IniFile ini(path);
    EXPECT_EQ(ini.readString("Position", "NormPos", ""), "123,77,524,310");
    EXPECT_EQ(ini.readString("Position", "NormPos" + screen.suffix(), ""), "123,77,524,310");
    EXPECT_EQ(ini.readInteger("Position", "PixelsPerInch", 0), screen.ppi);
    EXPECT_EQ(ini.readString("Position", "Visible", ""), "0") << "a saved component does not save again";

    std::unique_ptr<vq::FormPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_EQ(window->geometry(), QRect(123, 77, 401, 233));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
}

TEST_F(FormPlacementTest, MaximizedWindowKeepsItsNormalRectangle) {
    {
        auto window = designedWindow();
        vq::FormPlacement placement(window.get(), path, "Position");
        placement.restore();
        window->setGeometry(30, 40, 300, 200);
        window->showMaximized();
        placement.save(false);
    }
    EXPECT_EQ(vq::IniFile(path).readInteger("Position", "ShowCmd", 0), 3);
    std::unique_ptr<vq::FormPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(30, 40, 300, 200));
}

TEST_F(FormPlacementTest, KeysOfThisScreenSizeWinOverThePlainKeys) {
    writeRecord("PixelsPerInch=" + std::to_string(screen.ppi) + "\r\nNormPos=1,2,101,202\r\nNormPos" +
                screen.suffix() + "=10,20,310,220\r\n");
    std::unique_ptr<vq::FormPlacement> placement;
    EXPECT_EQ(nextRun(placement)->geometry(), QRect(10, 20, 300, 200));
}

TEST_F(FormPlacementTest, PlainKeysServeAnotherScreenSize) {
    writeRecord("PixelsPerInch=" + std::to_string(screen.ppi) +
                "\r\nNormPos(99999x1)=10,20,310,220\r\nNormPos=1,2,101,202\r\n");
    std::unique_ptr<vq::FormPlacement> placement;
    EXPECT_EQ(nextRun(placement)->geometry(), QRect(1, 2, 100, 200));
}

TEST_F(FormPlacementTest, AnotherPixelsPerInchRestoresOnlyTheState) {
    writeRecord("ShowCmd=3\r\nPixelsPerInch=" + std::to_string(screen.ppi + 24) +
                "\r\nNormPos=1,2,101,202\r\n");
    std::unique_ptr<vq::FormPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(46, 23, 477, 260)) << "designed position kept";
}

TEST_F(FormPlacementTest, MinimizedRecordStartsMinimizedAndSavesAsMinimized) {
    writeRecord("ShowCmd=2\r\nPixelsPerInch=" + std::to_string(screen.ppi) + "\r\nNormPos=5,6,205,106\r\n");
    std::unique_ptr<vq::FormPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(window->normalGeometry(), QRect(5, 6, 200, 100));
    placement->save(false);
    EXPECT_EQ(vq::IniFile(path).readInteger("Position", "ShowCmd", 0), 2);
    EXPECT_EQ(vq::IniFile(path).readString("Position", "NormPos", ""), "5,6,205,106");
}

TEST_F(FormPlacementTest, NoRecordLeavesTheDesignedWindow) {
    std::unique_ptr<vq::FormPlacement> placement;
    auto window = nextRun(placement);
    EXPECT_EQ(window->geometry(), QRect(46, 23, 477, 260));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    EXPECT_TRUE(placement->hasRestored());
}

TEST_F(FormPlacementTest, NothingIsWrittenBeforeTheFirstRestore) {
    {
        auto window = designedWindow();
        vq::FormPlacement placement(window.get(), path, "Position");
        EXPECT_FALSE(placement.hasRestored());
        placement.save(false);
    } // the destructor has nothing to save either
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(FormPlacementTest, DestructionSavesAnUnsavedRecordAsVisible) {
    std::unique_ptr<vq::FormPlacement> placement;
    auto window = nextRun(placement);
    placement.reset();
    EXPECT_EQ(vq::IniFile(path).readString("Position", "Visible", ""), "1");
    EXPECT_EQ(vq::IniFile(path).readString("Position", "NormPos", ""), "46,23,523,283");
}

TEST_F(FormPlacementTest, RefusedWriteThrowsAndDestructionShowsIt) {
    vqtest::writeBytes(home.file("plain"), "not a folder");
    const std::string refused = home.file("plain") + "/sub/vekquote.ini";
    vqtest::FailureRecorder failures;
    {
        auto window = designedWindow();
        vq::FormPlacement placement(window.get(), refused, "Position");
        placement.restore();
        try {
            placement.save(false);
            ADD_FAILURE() << "a refused write must throw";
        } catch (const vq::FileFailure& e) {
            EXPECT_EQ(e.message(), "Unable to write to " + refused);
            EXPECT_EQ(e.reason(), std::strerror(ENOTDIR));
        }
        EXPECT_TRUE(failures.shown().empty());
    }
    ASSERT_EQ(failures.shown().size(), 1u) << "the destructor tries again and shows the failure";
    EXPECT_EQ(failures.lastText().toStdString(),
              "Unable to write to " + refused + ".\n" + std::strerror(ENOTDIR));
}

} // namespace
