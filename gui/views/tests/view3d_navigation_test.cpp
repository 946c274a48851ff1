/*
 * Checks the 3-D view's navigation maths: zoom and reset, the frame's model view and orthographic
 * projection traced to surface pixels, and the mouse drags for pan, zoom, rotate and the zoom
 * window. Each drag test starts from a TViewState with fit 4, which the expected values treat as 4
 * pixels per model unit at zoom 1. Each test drives a TMouseNavigator through Down, Move and Up,
 * passing the model view captured before the press. Expected values are worked by hand from the
 * 800 by 600 surface and a scene depth of 70.
 */
#include "view3d_navigation.h"

#include <gtest/gtest.h>

namespace {

constexpr QSize kSurface(800, 600);
constexpr double kZd = 70.0;
// Single-precision tolerance, since the matrices and mapped vectors are floats.
constexpr float kTolerance = 1e-4F;

TViewState fitted() {
    TViewState view;
    view.fit = 4.0;
    return view;
}

// Presses at `from`, drags to `to` with `keys` and releases there.
void drag(TMouseNavigator& mouse, TViewState& view, QPoint from, QPoint to,
          Qt::KeyboardModifiers keys = Qt::NoModifier) {
    // The model view is taken once before the press and passed unchanged to Move and Up, so the
    // drag is measured against the frame it started in, not one already changed by the drag.
    const QMatrix4x4 kept = FrameModelView(view, kZd);
    mouse.Down(from, Qt::LeftButton, view);
    mouse.Move(to, Qt::LeftButton, keys, view, kept, kSurface);
    mouse.Up(to, keys, view, kept, kSurface);
}

TEST(View3DNavigation, ZoomInThenOutReturnsTheFactor) {
    TViewState view = fitted();
    view.zoom = 1.7;
    Zooming(view, kZoomInFactor);
    Zooming(view, kZoomOutFactor);
    // The two factors are expected to cancel to within rounding, so zooming in and out leaves 1.7.
    EXPECT_NEAR(view.zoom, 1.7, 1e-15);
    view.angles = {10, 20, 30};
    view.pan = {1, 2, 3};
    RestartView(view);
    EXPECT_EQ(view.zoom, 1.0);
    EXPECT_EQ(view.angles.y, 0.0);
    EXPECT_EQ(view.pan.z, 0.0);
    // RestartView clears angles, zoom and pan but leaves the fitted scale alone.
    EXPECT_EQ(view.fit, 4.0);
}

TEST(View3DNavigation, FrameLooksHorizontallyWithDepthDownward) {
    const TViewState view = fitted();
    const QMatrix4x4 modelView = FrameModelView(view, kZd);
    const QMatrix4x4 projection = OrthoProjection(kSurface, 1e6);
    // The view centre (half the scene depth) lands in the middle of the surface.
    const QPointF centre = ProjectToSurface(projection, modelView, {0, 0, -kZd / 2}, kSurface);
    EXPECT_NEAR(centre.x(), 400.0, 1e-3);
    EXPECT_NEAR(centre.y(), 300.0, 1e-3);
    // +x to the right, the ground above the centre, 4 pixels per unit.
    const QPointF right = ProjectToSurface(projection, modelView, {10, 0, -kZd / 2}, kSurface);
    // Worked: (10, 0, -35) shifts to (10, 0, 0) and scales to 40; 40 of the 400 half-width pixels
    // puts it at x 440.
    EXPECT_NEAR(right.x(), 440.0, 1e-3);
    const QPointF ground = ProjectToSurface(projection, modelView, {0, 0, 0}, kSurface);
    // The ground at z 0 sits 35 units, 140 pixels, above the centre, so at y 160: depth grows down
    // the screen.
    EXPECT_NEAR(ground.y(), 300.0 - 4.0 * kZd / 2, 1e-3);
}

TEST(View3DNavigation, PanFollowsTheDragAndShiftKeepsTheLargerComponent) {
    const struct {
        Qt::KeyboardModifiers keys;
        QPoint to;
        double x, z;
    } cases[] = {
        {Qt::NoModifier, {130, 90}, 30 / 4.0, 10 / 4.0},
        {Qt::ShiftModifier, {130, 90}, 30 / 4.0, 0.0},
        {Qt::ShiftModifier, {105, 60}, 0.0, 40 / 4.0},
        {Qt::ControlModifier, {130, 90}, 30 / 4.0, 10 / 4.0},
    };
    // Worked for the first case: dx 30 and dy 10 (upward positive) map to model (120, 0, 40) at
    // scale 4, and dividing by 16 gives (7.5, 0, 2.5); Shift drops the smaller component, Ctrl
    // changes nothing.
    for (const auto& c : cases) {
        TViewState view = fitted();
        TMouseNavigator mouse;
        mouse.MouseOption = 1;
        drag(mouse, view, {100, 100}, c.to, c.keys);
        EXPECT_NEAR(view.pan.x, c.x, kTolerance);
        EXPECT_NEAR(view.pan.y, 0.0, kTolerance);
        EXPECT_NEAR(view.pan.z, c.z, kTolerance);
    }
}

TEST(View3DNavigation, MovesOnlyWithTheLeftButtonAloneOrWithShiftOrCtrl) {
    TViewState view = fitted();
    TMouseNavigator mouse;
    mouse.MouseOption = 1;
    const QMatrix4x4 kept = FrameModelView(view, kZd);
    mouse.Down({100, 100}, Qt::LeftButton, view);
    // Alt, or a second button held, rejects the move without touching the view.
    EXPECT_FALSE(mouse.Move({150, 100}, Qt::LeftButton, Qt::AltModifier, view, kept, kSurface));
    EXPECT_FALSE(
        mouse.Move({150, 100}, Qt::LeftButton | Qt::RightButton, {}, view, kept, kSurface));
    EXPECT_EQ(view.pan.x, 0.0);
    EXPECT_TRUE(mouse.Move({150, 100}, Qt::LeftButton, {}, view, kept, kSurface));
}

TEST(View3DNavigation, ZoomDragEnlargesUpward) {
    TViewState view = fitted();
    TMouseNavigator mouse;
    mouse.MouseOption = 2;
    drag(mouse, view, {100, 400}, {100, 100});
    // Dragging up 300 of 600 pixels multiplies the zoom by 1 + 0.5.
    EXPECT_DOUBLE_EQ(view.zoom, 1.5);
}

TEST(View3DNavigation, RotateTurnsAboutTheScreenAxisAcrossTheDrag) {
    TViewState view = fitted();
    TMouseNavigator mouse;
    mouse.MouseOption = 3;
    // A horizontal drag over half the surface turns 45 degrees about the
    // vertical screen axis, which is the model's z axis in the first frame.
    drag(mouse, view, {100, 100}, {500, 160}, Qt::ShiftModifier);
    // Worked: the vertical part gives 90 * 60 / 600 = 9 degrees and the horizontal 90 * 400 / 800
    // = 45; Shift drops the 9, and the 45 maps onto the model z axis.
    EXPECT_NEAR(view.angles.x, 0.0, kTolerance);
    EXPECT_NEAR(view.angles.y, 0.0, kTolerance);
    EXPECT_NEAR(view.angles.z, 45.0, kTolerance);
}

TEST(View3DNavigation, ZoomWindowCentresAndFillsTheBox) {
    TViewState view = fitted();
    TMouseNavigator mouse;
    mouse.MouseOption = 4;
    mouse.ZoomWindowBoxEnabled = true;
    // A box of a quarter of the width, its centre 100 pixels right of the middle.
    drag(mouse, view, {400, 250}, {600, 350});
    // Worked: the box is 200 by 100, so min(600 / 100, 800 / 200) gives 4; its centre at x 500 is
    // 100 pixels right, which at 4 pixels per unit pans by -25.
    EXPECT_DOUBLE_EQ(view.zoom, 4.0);
    EXPECT_NEAR(view.pan.x, -100.0 / 4.0, kTolerance);
    EXPECT_NEAR(view.pan.z, 0.0, kTolerance);
    EXPECT_FALSE(mouse.ZoomBox().has_value());

    // A box without height changes nothing.
    const TViewState before = view;
    // Equal y at press and release skips the zoom, which would divide by a zero height.
    drag(mouse, view, {100, 100}, {300, 100});
    EXPECT_EQ(view.zoom, before.zoom);
    EXPECT_EQ(view.pan.x, before.pan.x);
}

} // namespace
