// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupTextFit.h"

#include <gtest/gtest.h>

#include <vector>

// Checks the popup's size on a screen and the search for a font size at which its text fits. The
// first table feeds screen sizes to popupClientSize; the second gives fitPopupText a made-up
// measuring function in place of a real font, so the results do not depend on installed fonts. The
// last test records the sizes that are tried.
struct SizeCase {
    int screenWidth, screenHeight, width, height;
    friend void PrintTo(const SizeCase& c, std::ostream* os) {
        *os << c.screenWidth << "x" << c.screenHeight;
    }
};

class PopupClientSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PopupClientSize, IsTwoThirdsWideAndAThirdHigh) {
    const auto& c = GetParam();
    // Fractions are cut: 1366 * 2 / 3 is 910.67 and gives 910.
    const auto size = vq::popupClientSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Table, PopupClientSize,
                         testing::Values(SizeCase{1280, 1024, 853, 341}, SizeCase{800, 600, 533, 200},
                                         SizeCase{1366, 768, 910, 256}, SizeCase{3840, 2160, 2560, 720}));

struct FitCase {
    const char* name;
    int clientWidth, clientHeight;
    vq::MeasureText measure;
    int pointSize, left, top;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class PopupFit : public testing::TestWithParam<FitCase> {};

TEST_P(PopupFit, ShrinksThenCentres) {
    const auto& c = GetParam();
    // The search starts at 18 points in all rows.
    const auto placed = vq::fitPopupText(c.clientWidth, c.clientHeight, 18, c.measure);
    EXPECT_EQ(placed.pointSize, c.pointSize);
    EXPECT_EQ(placed.left, c.left);
    EXPECT_EQ(placed.top, c.top);
}

// Both sides grow with the size. In the "too_tall_only" row the height limit is 100 - 30 = 70: 8
// points need 80, 6 need 60, so left is (2000 - 240) / 2 = 880 and top is 20.
vq::TextExtent proportional(int points) {
    return {points * 40, points * 10};
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupFit,
    testing::Values(
        // 720 wide at 18 points; 400 at 10 points is the first to fit in 470.
        FitCase{"shrinks_until_it_fits", 500, 300, proportional, 10, 50, 100},
        // Exactly 30 pixels less than the client area fits; a left of 15 is held at 20.
        FitCase{"exact_fit_keeps_18", 750, 210, proportional, 18, 20, 15},
        FitCase{"too_tall_only", 2000, 100, proportional, 6, 880, 20},
        // Never fits: stops at 2 points, left held at 20, top above the edge, cut toward zero
        // (-799 / 2 is -399, not -400).
        FitCase{"never_fits", 600, 201,
                [](int) {
                    // The size is ignored, so shrinking never helps.
                    return vq::TextExtent{2000, 1000};
                },
                2, 20, -399}),
    [](const auto& info) { return info.param.name; });

TEST(PopupFit, TriesEveryEvenSizeFrom18DownTo2AndNoFurther) {
    std::vector<int> tried;
    vq::fitPopupText(100, 100, 18, [&](int points) {
        // Records each call, so a size measured twice would show up too.
        tried.push_back(points);
        return vq::TextExtent{1000, 1000};
    });
    EXPECT_EQ(tried, (std::vector<int>{18, 16, 14, 12, 10, 8, 6, 4, 2}));
}
