/*
 * Tests the depth scale: the step its labels take for a given scale and minimum spacing, where its
 * ticks fall below the ground, and how labels and title are written.
 */
#include "elevation_scale.h"
#include "widget_test_application.h"

#include <gtest/gtest.h>

TEST(DepthScale, LabelsTicksAtTheSmallestNiceStepThatLeavesRoomForTheText) {
    struct Case {
        double pixelsPerUnit;
        int minimumPixels;
        double step;
    };
    // Steps are 1, 2 or 5 times a power of ten. At 13.56 pixels per unit, 2 gives 27 pixels, under
    // 51, while 5 gives 67.8. At 100 per unit, 0.2 gives only 20, under 30. Zero pixels per unit
    // gives 1.
    for (const Case& c : {Case{13.56, 51, 5}, Case{51, 51, 1}, Case{30, 51, 2}, Case{100, 30, 0.5},
                          Case{1, 30, 50}, Case{0.05, 51, 2000}, Case{0, 51, 1}}) {
        EXPECT_DOUBLE_EQ(DepthScaleStep(c.pixelsPerUnit, c.minimumPixels), c.step)
            << c.pixelsPerUnit << " px per unit";
    }
}

TEST(DepthScale, TicksRunFromTheGroundDownWithUnlabelledOnesBetween) {
    // 10 pixels per unit, the ground at y = 6 on row 60: a step of 5 for 40
    // pixels, a tick every unit; a step of 2 is cut in quarters.
    const TAxisMapping y{0, 0.0, 10.0};
    const auto ticks = DepthScaleTicks(y, 6, 12.5, 40);
    ASSERT_EQ(ticks.size(), 13u);
    EXPECT_EQ(ticks.front().Row, 60);
    EXPECT_EQ(ticks.back().Row, 180);
    EXPECT_DOUBLE_EQ(ticks.back().Depth, 12);
    for (const TDepthTick& t : ticks)
        EXPECT_EQ(t.Labelled, static_cast<int>(t.Depth) % 5 == 0) << t.Depth;

    const auto quarters = DepthScaleTicks(y, 6, 4, 15);
    ASSERT_EQ(quarters.size(), 9u);
    EXPECT_DOUBLE_EQ(quarters[1].Depth, 0.5);
    EXPECT_TRUE(quarters[4].Labelled);
    // A negative depth range yields no ticks.
    EXPECT_TRUE(DepthScaleTicks(y, 6, -1, 40).empty());
}

TEST(DepthScale, WritesDepthsWithTheStepsDecimalsAndTheTitleWithTheUnit) {
    widgetTestApplication();
    EXPECT_EQ(DepthTickLabel(5, 5), "5");
    EXPECT_EQ(DepthTickLabel(2.5, 0.5), "2.5");
    EXPECT_EQ(DepthTickLabel(1000, 500), "1,000");
    EXPECT_EQ(DepthScaleTitle(UnitSystem::English), "Depth (ft)");
    EXPECT_EQ(DepthScaleTitle(UnitSystem::SI), "Depth (m)");
}
