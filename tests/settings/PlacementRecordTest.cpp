// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlacementRecord.h"
#include "settings/IniFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using vq::PlacementRecord;
using vq::PlacementRect;

// One placement to write, with the screen it was taken on and the exact section text it should
// give. The record is filled by position, in the order of the keys in that text: form version,
// flags, show command, pixels per inch, then the two rectangles.
struct RecordCase {
    const char* name;
    PlacementRecord record;
    // Becomes part of two key names, as in "NormPos(1280x1024)".
    int screenWidth, screenHeight;
    // Passed beside the record, not in it, and stored as Visible=0 or 1.
    bool visible;
    const char* section; // as it stands in the file after writing
};

class PlacementRecordLayout : public testing::TestWithParam<RecordCase> {};

// The file has no [Position] yet, so the section must be appended and the bytes before it stay the
// same. The last old line ends in LF, but the new lines use CR LF, the first line end in the file.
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

// Each rectangle is stored twice, under a key with the screen size and then under the plain one.
// Negative edges, as of a window left of the screen, are written unchanged.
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

// The first write makes nine keys. The second replaces seven of them in place and adds two for its
// own screen size behind Visible, the last key, which gives the eleven listed.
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
    // Reads the file anew for a given screen size: the keys for that size are preferred, and the
    // plain ones serve when there are none, as for 1024x768.
    const auto normPosAt = [&](int w, int h) {
        return vq::readPlacementRecord(ini, "FormStorage", w, h).normalRect;
    };
    EXPECT_EQ(normPosAt(1920, 1080), big.normalRect) << "own screen size wins";
    EXPECT_EQ(normPosAt(800, 600), small.normalRect);
    EXPECT_EQ(normPosAt(1024, 768), small.normalRect) << "plain keys hold the last one";
    // ShowCmd has no key per screen size, so the 3 of the first record was overwritten by the 1 of
    // the second.
    EXPECT_EQ(vq::readPlacementRecord(ini, "FormStorage", 1920, 1080).showCommand, 1)
        << "one state for all sizes";
}

TEST(PlacementRecord, ShowCommandsMapToThreeStates) {
    using enum vq::PlacementShow;
    // Only 3 means Maximized, and 2, 6 and 7 mean Minimized. The other values, including -1 and 10
    // at the edges of the table, fall back to Normal.
    const std::pair<int, vq::PlacementShow> table[] = {
        {1, Normal},    {5, Normal}, {9, Normal}, {2, Minimized}, {6, Minimized}, {7, Minimized},
        {3, Maximized}, {0, Normal}, {4, Normal}, {8, Normal},    {-1, Normal},   {10, Normal}};
    for (const auto& [cmd, state] : table)
        EXPECT_EQ(vq::placementShowOf(cmd), state) << "ShowCmd " << cmd;
}

TEST(PlacementRecord, GeometryNeedsTheSamePixelsPerInchAndARealRectangle) {
    const std::vector<PlacementRect> screens{{0, 0, 800, 600}};
    // The record is fixed at 96 pixels per inch; the second argument is the value it is compared
    // with. A mismatch, or a rectangle without width or height, gives no geometry at all.
    const auto geometry = [&](PlacementRect r, int ppi) {
        return vq::placementGeometry({0, 0, 1, 96, {-1, -1, -1, -1}, r}, ppi, screens);
    };
    EXPECT_EQ(geometry({10, 20, 110, 220}, 96), (PlacementRect{10, 20, 110, 220}));
    EXPECT_EQ(geometry({10, 20, 110, 220}, 120), std::nullopt);
    EXPECT_EQ(geometry({110, 20, 110, 220}, 96), std::nullopt) << "left must lie left of right";
    EXPECT_EQ(geometry({110, 20, 10, 220}, 96), std::nullopt);
    EXPECT_EQ(geometry({10, 220, 110, 220}, 96), std::nullopt) << "no height";
    // The width is capped at 16777215, so the right edge becomes -100 + 16777215 = 16777115. The
    // plain difference, 2147483647 + 100, would not fit an int.
    EXPECT_EQ(geometry({-100, 0, 2147483647, 100}, 96), (PlacementRect{-100, 0, 16777115, 100}))
        << "no overflow on extreme edges";
    EXPECT_EQ(geometry({-200, 550, 100, 700}, 96), (PlacementRect{-200, 550, 100, 700}))
        << "partly visible stays";
    // The size of 300 by 200 is kept and the rectangle ends at the screen's lower right corner:
    // 800 - 300 = 500 and 600 - 200 = 400.
    EXPECT_EQ(geometry({2000, 1500, 2300, 1700}, 96), (PlacementRect{500, 400, 800, 600}))
        << "moved onto the screen";
    // The width of 4000 is cut to the screen's 800, while top 10 and height 100 already fit and
    // stay.
    EXPECT_EQ(geometry({-5000, 10, -1000, 110}, 96), (PlacementRect{0, 10, 800, 110})) << "and shrunk to fit";
}

// Each part is read on its own, so one bad number does not spoil the others: in "1,x,3" the x
// becomes 0, the 3 keeps its place and the absent fourth is 0. Hex is accepted, and a fifth number
// is ignored.
TEST(PlacementRecord, DamagedPositionsReadAsZero) {
    EXPECT_EQ(vq::parseFourInts("1,-2,0x10,4"), (std::array<int, 4>{1, -2, 16, 4}));
    EXPECT_EQ(vq::parseFourInts("1,x,3"), (std::array<int, 4>{1, 0, 3, 0}));
    EXPECT_EQ(vq::parseFourInts(""), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(vq::parseFourInts("1,2,3,4,5"), (std::array<int, 4>{1, 2, 3, 4}));
}

} // namespace
