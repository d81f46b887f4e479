// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/PopupTextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The text a fit works on, modelled: `lines` lines of `chars` characters, each character half as
// wide as the size in points, each line one and a half times as high; wrapped, a line takes as
// many lines as its characters need; cut, as many lines as fit.
struct ModelText {
    int lines;
    int chars;

    vq::TextExtent operator()(const vq::TextShape& shape) const {
        const int charWidth = (shape.pointSize + 1) / 2;
        const int lineHeight = shape.pointSize * 3 / 2;
        int width = chars * charWidth;
        int onScreen = lines;
        if (shape.wrapWidth > 0 && width > shape.wrapWidth) {
            const int perLine = std::max(shape.wrapWidth / charWidth, 1);
            onScreen = lines * ((chars + perLine - 1) / perLine);
            width = perLine * charWidth;
        }
        if (shape.heightLimit > 0)
            onScreen = std::min(onScreen, std::max(shape.heightLimit / lineHeight, 1));
        return {width, onScreen * lineHeight};
    }
};

struct FitCase {
    const char* name;
    int clientWidth, clientHeight;
    vq::MeasureText measure;
    vq::TextShape shape;
    int left, top;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class PopupFit : public testing::TestWithParam<FitCase> {};

// The desktop of the table: text of 10 points, nothing under 8.
constexpr vq::PopupTextSizes kSizes{.start = 18, .normal = 10, .minimum = 8};

TEST_P(PopupFit, ShrinksWrapsOrCutsThenCentres) {
    const auto& c = GetParam();
    const auto placed = vq::fitPopupText(c.clientWidth, c.clientHeight, kSizes, c.measure);
    EXPECT_EQ(placed.shape.pointSize, c.shape.pointSize);
    EXPECT_EQ(placed.shape.wrapWidth, c.shape.wrapWidth);
    EXPECT_EQ(placed.shape.heightLimit, c.shape.heightLimit);
    EXPECT_EQ(placed.left, c.left);
    EXPECT_EQ(placed.top, c.top);
    // Whatever the text, it stays inside the frame and readable: 15 pixels inside the top and the
    // bottom edge, 20 inside the left one and, as the widest text the popup ever fitted, 10 inside the
    // right one.
    const vq::TextExtent extent = c.measure(placed.shape);
    EXPECT_GE(placed.left, 20);
    EXPECT_GE(placed.top, 15);
    EXPECT_LE(placed.left + extent.width, c.clientWidth - 10);
    EXPECT_LE(placed.top + extent.height, c.clientHeight - 15);
    EXPECT_GE(placed.shape.pointSize, kSizes.minimum);
}

vq::TextExtent proportional(const vq::TextShape& shape) {
    return {shape.pointSize * 40, shape.pointSize * 10};
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupFit,
    testing::Values(
        // The popup's fit of old, for every text that is readable at one of its sizes.
        // 720 wide at 18 points; 400 at 10 points is the first to fit in 470.
        FitCase{"shrinks_until_it_fits", 500, 300, proportional, {10}, 50, 100},
        // Exactly 30 pixels less than the client area fits; a left of 15 is held at 20.
        FitCase{"exact_fit_keeps_18", 750, 210, proportional, {18}, 20, 15},
        FitCase{"a_short_quote_keeps_18", 853, 341, ModelText{3, 40}, {18}, 246, 130},
        // 120 characters at 10 points are 600 wide: the last of the popup's own sizes that fits.
        FitCase{
            "a_long_line_at_the_normal_size_is_as_before", 630, 341, ModelText{1, 120}, {10}, 15 + 5, 163},
        // Too wide at 10 points, where the popup went on to 8 before: wrapped at 18 points instead,
        // four lines of at most 90 characters in 813 pixels.
        FitCase{
            "a_longer_line_wraps_before_it_gets_smaller", 853, 341, ModelText{1, 300}, {18, 813}, 21, 116},
        // Too tall at every size as written: wrapping changes nothing, it shrinks as before
        // below the normal size down to the least readable one.
        FitCase{"a_tall_quote_shrinks_to_the_least_readable_size",
                853,
                341,
                ModelText{25, 20},
                {8, 813},
                386,
                20},
        // A line of 1,500 words, 9,000 characters: 45 lines of 203 at 8 points, 25 of them fit.
        FitCase{"a_very_long_line_is_cut_at_the_least_readable_size",
                853,
                341,
                ModelText{1, 9000},
                {8, 813, 311},
                20,
                20},
        // 120 lines: the first 25 fit.
        FitCase{"a_very_tall_quote_is_cut_at_the_least_readable_size",
                853,
                341,
                ModelText{120, 30},
                {8, 813, 311},
                366,
                20}),
    [](const auto& info) { return info.param.name; });

TEST(PopupFit, TriesItsOwnSizesAsWrittenThenWrappedThenCuts) {
    std::vector<vq::TextShape> tried;
    vq::fitPopupText(100, 100, {.start = 18, .normal = 11, .minimum = 9}, [&](const vq::TextShape& shape) {
        tried.push_back(shape);
        return vq::TextExtent{1000, 1000};
    });
    const std::vector<vq::TextShape> expected{
        {18},        {16},     {14},     {12},                        // as written, down to the normal size
        {18, 60},    {16, 60}, {14, 60}, {12, 60}, {10, 60}, {9, 60}, // wrapped, down to the least
        {9, 60, 70},                                                  // cut
    };
    EXPECT_EQ(tried, expected);
}

TEST(PopupFit, ADesktopWhoseTextIsLargerThanTheStartWrapsAtTheStart) {
    std::vector<vq::TextShape> tried;
    const auto placed = vq::fitPopupText(853, 341, {.start = 18, .normal = 20, .minimum = 20},
                                         [&](const vq::TextShape& shape) {
                                             tried.push_back(shape);
                                             return ModelText{1, 300}(shape);
                                         });
    EXPECT_EQ(tried, (std::vector<vq::TextShape>{{18, 813}}));
    EXPECT_EQ(placed.shape, (vq::TextShape{18, 813}));
}
