#include "legend_placement.h"

#include <gtest/gtest.h>

namespace {

// A graph area of 400 x 300 pixels at (50, 40) on a surface of 500 x 400.
TDrawArea area() {
    TDrawArea a;
    a.Bounds = {0, 0, 500, 400};
    a.GraphArea = {50, 40, 450, 340};
    return a;
}

constexpr int kGap = 6;
// Five rows of 20 pixels in a column 100 wide, 4 pixels of frame.
constexpr TLegendRows kFiveRows{5, 20, 100, 4};

bool meetsAnyCurve(const std::vector<QPolygon>& curves, const QRect& box) {
    for (const QPolygon& curve : curves)
        for (qsizetype j = 1; j < curve.size(); ++j)
            if (SegmentMeetsRect(curve[j - 1], curve[j], box))
                return true;
    return false;
}

bool onSurface(const QRect& box, const TPixelRect& s) {
    return box.left() >= s.Left && box.top() >= s.Top && box.right() < s.Right &&
           box.bottom() < s.Bottom;
}

} // namespace

TEST(SegmentMeetsRect, TellsSegmentsThatCrossTouchOrMissABox) {
    const QRect box(QPoint(10, 10), QPoint(20, 20));
    struct Case {
        QPoint a, b;
        bool meets;
    };
    for (const Case& c : {
             Case{{0, 0}, {30, 30}, true},   // through, both ends outside
             Case{{0, 15}, {30, 15}, true},  // straight across
             Case{{12, 12}, {14, 14}, true}, // wholly inside
             Case{{0, 20}, {10, 20}, true},  // ends on the bottom edge
             Case{{0, 25}, {25, 0}, true},   // across the upper left corner region
             Case{{0, 21}, {9, 30}, false},  // below left, parallel to nothing
             Case{{0, 41}, {41, 0}, false},  // passes the lower right corner outside
             Case{{21, 0}, {21, 30}, false}, // beside the right edge
             Case{{0, 0}, {0, 0}, false},    // a point outside
         }) {
        EXPECT_EQ(SegmentMeetsRect(c.a, c.b, box), c.meets)
            << c.a.x() << "," << c.a.y() << " - " << c.b.x() << "," << c.b.y();
        EXPECT_EQ(SegmentMeetsRect(c.b, c.a, box), c.meets);
    }
}

TEST(PlaceLegend, TakesAFreePlaceOrGoesRightOfTheGraphAndNeverRunsOff) {
    struct Case {
        const char* name;
        std::vector<QPolygon> curves;
        TLegendRows rows;
        QPoint topLeft; // expected; (-1, -1): not checked
        bool outside;
        int columns;
    };
    // A curve from the upper left corner to the lower right one, as
    // capacity grows with depth, and one that also crosses the other two
    // corners and the sides' middles.
    const QPolygon diagonal({QPoint(50, 40), QPoint(450, 340)});
    const QPolygon everywhere({QPoint(50, 40), QPoint(450, 340), QPoint(450, 40),
                               QPoint(50, 340), QPoint(250, 40), QPoint(250, 340),
                               QPoint(50, 190), QPoint(450, 190)});
    const std::vector<Case> cases = {
        {"no curves: the lower right corner", {}, kFiveRows, {344, 230}, false, 1},
        {"diagonal: the upper right corner", {diagonal}, kFiveRows, {344, 46}, false, 1},
        {"every place crossed: outside", {everywhere}, kFiveRows, {350, 40}, true, 1},
        {"taller than the graph: outside, in columns", {}, {40, 20, 60, 4}, {-1, -1}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDrawArea a = area();
        const TLegendSpot spot = PlaceLegend(a, c.curves, c.rows, kGap);
        EXPECT_EQ(spot.Outside, c.outside);
        EXPECT_EQ(spot.Columns, c.columns);
        if (c.topLeft.x() >= 0) {
            EXPECT_EQ(spot.Box.topLeft(), c.topLeft);
        }
        EXPECT_TRUE(onSurface(spot.Box, a.Bounds));
        EXPECT_GE(spot.RowsPerColumn * spot.Columns, c.rows.Count);
        if (spot.Outside) {
            // The graph narrowed to leave the legend its room.
            EXPECT_EQ(a.GraphArea.Right, 450 - spot.Box.width() - kGap);
            EXPECT_GT(spot.Box.left(), a.GraphArea.Right);
        } else {
            EXPECT_EQ(a.GraphArea.Right, 450);
            EXPECT_FALSE(meetsAnyCurve(c.curves, spot.Box));
        }
    }
}

TEST(PlaceLegend, MovesTheSoilLayerBandWithTheNarrowedGraph) {
    TDrawArea a = area();
    a.GraphArea.Right = 354;
    a.LayersArea = {373, 40, 450, 340};
    const QPolygon everywhere({QPoint(50, 40), QPoint(354, 340), QPoint(354, 40),
                               QPoint(50, 340), QPoint(202, 40), QPoint(202, 340),
                               QPoint(50, 190), QPoint(354, 190)});
    const TLegendSpot spot = PlaceLegend(a, {everywhere}, kFiveRows, kGap);
    ASSERT_TRUE(spot.Outside);
    EXPECT_EQ(spot.Box.right(), 449);
    EXPECT_EQ(a.LayersArea.Right, 450 - 100 - kGap);
    EXPECT_EQ(a.LayersArea.Left, 373 - 100 - kGap);
    EXPECT_EQ(a.GraphArea.Right, 354 - 100 - kGap);
}

TEST(LegendAt, KeepsAPlacedLegendOnTheSurfaceInColumnsWhenTooTall) {
    const TPixelRect surface{0, 0, 500, 400};
    const TLegendSpot moved = LegendAt(QPoint(480, 390), kFiveRows, surface);
    EXPECT_EQ(moved.Box, QRect(400, 296, 100, 104));
    const TLegendSpot tall = LegendAt(QPoint(10, 10), {30, 20, 80, 4}, surface);
    EXPECT_EQ(tall.Columns, 2);
    EXPECT_EQ(tall.RowsPerColumn, 15);
    EXPECT_TRUE(onSurface(tall.Box, surface));
}
