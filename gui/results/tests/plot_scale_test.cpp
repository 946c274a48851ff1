/*
 * Checks automatic axis scaling. ComputeBounds rounds a plot's data range outward to a step chosen
 * from the range, and ComputeMarks picks tick spacings from the graph's pixel size and a text
 * height. NiceSpacing and RoundingStep supply the rounded steps. Each plot comes from plotThrough
 * as one curve through the given points, so every expected bound follows from those points alone.
 */
#include "graph_plot.h"
#include "plot_scale.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a one-curve plot. The curve count is set before the point count and before points are
// written through Data(0, j); the plot is returned on the heap.
std::unique_ptr<TGraphPlot> plotThrough(const std::vector<TFloatPoint>& points,
                                        bool yReversed = false) {
    auto made = std::make_unique<TGraphPlot>();
    TGraphPlot& plot = *made;
    plot.Yreversed = yReversed;
    plot.SetLineCount(1);
    plot.SetCount(static_cast<int>(points.size()));
    for (std::size_t j = 0; j < points.size(); ++j)
        plot.Data(0, static_cast<int>(j)) = points[j];
    return made;
}

// Worked examples. 37.2 takes a step of 10 and rounds up to 40; -3.2..8 (range 11.2) takes a step
// of 1 and widens to -4..8. An empty range opens to -0.01..0.01, and 5..7 is widened down to
// include 0.
TEST(PlotScale, RoundsEachAxisOutwardToItsStep) {
    struct Case {
        double from, to;
        double left, right;
    };
    // clang-format off
    const Case cases[] = {
        {0.0,  37.2, 0.0,   40.0},   // step 10: mantissa 3.72 is at least 3
        {0.0,  25.0, 0.0,   25.0},   // step 1
        {-3.2, 8.0,  -4.0,  8.0},    // range 11.2, step 1
        {0.0,  0.0,  -0.01, 0.01},   // no range: -0.01..0.01, step 0.001
        {5.0,  7.0,  0.0,   7.0},    // 0 is always in the view
        {0.0,  2.9e4, 0.0,  2.9e4},  // step 1000
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case is a two-point curve at height 1, so only the x bounds are checked.
        const auto b = ComputeBounds(*plotThrough({{c.from, 1.0}, {c.to, 1.0}}));
        ASSERT_TRUE(b);
        EXPECT_NEAR(b->Left, c.left, 1e-12) << c.from << ".." << c.to;
        EXPECT_NEAR(b->Right, c.right, 1e-12) << c.from << ".." << c.to;
    }
    // A range of 0.02, as in the empty-range case, rounds to steps of 0.001.
    EXPECT_DOUBLE_EQ(RoundingStep(0.02), 0.001);
}

TEST(PlotScale, PutsTheLargerElevationAtTheTop) {
    // With Yreversed set, Top holds the larger value: 80.5 rounds outward to 81 and 60 stays.
    const auto b = ComputeBounds(*plotThrough({{0.0, 80.5}, {3.0, 70.0}, {5.0, 60.0}}, true));
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->Top, 81.0);
    EXPECT_DOUBLE_EQ(b->Bottom, 60.0);
}

TEST(PlotScale, HasNoViewOfValuesBeyondTheirRange) {
    // A range too large to round yields no bounds at all, rather than infinite ones.
    EXPECT_FALSE(ComputeBounds(*plotThrough({{0.0, 1e300}, {1.0, 1e300}}, true)));
}

TEST(PlotScale, SpacesTicksSixTextHeightsApartAtNiceValues) {
    const TPixelRect g{0, 0, 600, 300};
    // Six text heights of 14 make 84 pixels. Across 600 pixels that gives 7 intervals and across
    // 300 pixels 3 intervals. Start and Finish count minor marks, so 40 / 1.0 = 40 and 8 / 0.4 =
    // 20.
    const auto marks = ComputeMarks(g, {0.0, 40.0, 0.0, 8.0}, 14, false);
    ASSERT_TRUE(marks);
    EXPECT_DOUBLE_EQ(marks->MarkSpacing.x, 1.0); // 40 / 7 = 5.71, major 5
    EXPECT_EQ(marks->Start.x(), 0);
    EXPECT_EQ(marks->Finish.x(), 40);
    EXPECT_DOUBLE_EQ(marks->MarkSpacing.y, 0.4); // 8 / 3 = 2.67, major 2
    EXPECT_EQ(marks->Finish.y(), 20);

    // The x range is -4..8. Its minor step of 0.2 puts Start at -4 / 0.2 = -20, and y runs 60..81
    // in steps of 1 even though Top is the larger value.
    const auto reversed = ComputeMarks(g, {-4.0, 8.0, 81.0, 60.0}, 14, true);
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->Start.x(), -20); // 12 / 7 = 1.71, major 1, minor 0.2
    EXPECT_EQ(reversed->Start.y(), 60);  // 21 / 3 = 7, major 5, minor 1
    EXPECT_EQ(reversed->Finish.y(), 81);
    // 80 pixels are narrower than one 84-pixel interval, so no marks can be placed.
    EXPECT_FALSE(ComputeMarks({0, 0, 80, 300}, {0.0, 40.0, 0.0, 8.0}, 14, false));
}

// Spacings round down to 1, 2 or 5 times a power of ten; 9.2 is the exception and goes up to 10,
// and 0.037 becomes 0.02.
TEST(PlotScale, RoundsSpacingsToOneTwoOrFive) {
    for (auto [raw, nice] : {std::pair{5.71, 5.0},
                             {1.0, 1.0},
                             {1.9, 1.0},
                             {2.0, 2.0},
                             {4.9, 2.0},
                             {8.9, 5.0},
                             {9.2, 10.0},
                             {0.037, 0.02}})
        EXPECT_NEAR(NiceSpacing(raw), nice, 1e-12) << raw;
}

} // namespace
