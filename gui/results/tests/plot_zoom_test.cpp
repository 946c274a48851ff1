/*
 * Checks ZoomIn and ZoomOut, which turn mouse positions on a 400 × 400 pixel graph area into a new
 * view of plot values. ZoomIn takes the dragged rectangle, widens a span narrower than 2 around
 * its centre and shifts it back inside the full view. A drag of zero width or height yields
 * nothing. ZoomOut doubles the view centred on the clicked value, limited to the full view. Views
 * run either 0..40 on both axes or, for elevations, from 81 at the top edge to 60 at the bottom.
 */
#include "plot_zoom.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A 400 x 400 pixel graph area: a view of 0..40 maps 0.1 to a pixel.
TDrawArea area() {
    TDrawArea a;
    a.GraphArea = {0, 0, 400, 400};
    return a;
}

// Fields run Left, Right, Top, Bottom.
constexpr TFloatRect kFull{0.0, 40.0, 0.0, 40.0};
// An elevation graph: the larger elevation at the top edge.
constexpr TFloatRect kElevations{0.0, 40.0, 81.0, 60.0};

// Views come from pixel divisions, so they are compared to 1e-9 rather than exactly.
void expectView(const TFloatRect& actual, const TFloatRect& expected) {
    EXPECT_NEAR(actual.Left, expected.Left, 1e-9);
    EXPECT_NEAR(actual.Right, expected.Right, 1e-9);
    EXPECT_NEAR(actual.Top, expected.Top, 1e-9);
    EXPECT_NEAR(actual.Bottom, expected.Bottom, 1e-9);
}

// A case with no expected view is one where ZoomIn must give std::nullopt.
struct ZoomCase {
    const char* name;
    TFloatRect full;
    QPoint origin;
    QPoint release;
    std::optional<TFloatRect> expected;
    bool xOnTop = true;
};

TEST(PlotZoom, ZoomsToTheDraggedRectangleWithinLimits) {
    const ZoomCase cases[] = {
        {"0.5 wide becomes 2 around its centre",
         kFull,
         {100, 100},
         {105, 150},
         TFloatRect{9.25, 11.25, 10.0, 15.0}},
        {"dragged right to left",
         kFull,
         {150, 300},
         {100, 100},
         TFloatRect{10.0, 15.0, 10.0, 30.0}},
        {"0.1..0.6 shifted back into the full range",
         kFull,
         {1, 1},
         {6, 200},
         TFloatRect{0.0, 2.0, 0.1, 20.0}},
        {"shifted back from the far end",
         kFull,
         {399, 100},
         {500, 300},
         TFloatRect{38.0, 40.0, 10.0, 30.0}},
        {"elevations keep the larger value on top",
         kElevations,
         {100, 300},
         {200, 100},
         TFloatRect{10.0, 20.0, 75.75, 65.25}},
        {"y growing upward (x axis at the bottom)",
         kFull,
         {100, 100},
         {200, 300},
         TFloatRect{10.0, 20.0, 10.0, 30.0},
         false},
        {"release on the press row", kFull, {100, 100}, {200, 100}, std::nullopt},
        {"release on the press column", kFull, {100, 100}, {100, 300}, std::nullopt},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The full view serves as both the current and the limiting view, so each drag maps at 0.1
        // per pixel.
        const auto zoomed = ZoomIn(area(), c.full, c.full, c.xOnTop, c.origin, c.release);
        ASSERT_EQ(zoomed.has_value(), c.expected.has_value());
        if (zoomed)
            expectView(*zoomed, *c.expected);
    }
}

TEST(PlotZoom, RightClicksDoubleTheViewUpToTheFullView) {
    const QPoint rightEdge(400, 200);
    TFloatRect view{10.0, 20.0, 10.0, 20.0};
    // The click at x pixel 400 and y pixel 200 is value (20, 15). Doubling the 10-wide view around
    // it gives 10..30 and 5..25. The next click is at (30, 15); spreading 20 either side gives
    // 10..50 and -5..35, both limited to 0..40.
    view = ZoomOut(area(), view, kFull, true, rightEdge);
    expectView(view, {10.0, 30.0, 5.0, 25.0});
    view = ZoomOut(area(), view, kFull, true, rightEdge);
    expectView(view, {0.0, 40.0, 0.0, 40.0});
    // Elevations: doubled around the clicked elevation, larger on top.
    const TFloatRect zoomed{0.0, 40.0, 70.0, 65.0};
    // The view spans 70..65, and pixel 200 of 400 is 67.5. Doubling the span of 5 around that
    // gives 72.5 at the top and 62.5 at the bottom.
    expectView(ZoomOut(area(), zoomed, kElevations, true, {200, 200}), {0.0, 40.0, 72.5, 62.5});
}

} // namespace
