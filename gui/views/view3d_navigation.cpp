/*
 * Turns mouse drags and zoom commands into changes of a TViewState and builds the matrices that
 * draw and project the view. A drag is measured from the press point against values saved at the
 * press, so each Move or Up replaces the view rather than adding to it. The model view kept from
 * the press turns screen offsets into model directions through MapIntoModel. Calls must come as
 * Down, any Moves, then Up: Down saves what the option needs and arms the pointer state, and Up
 * applies the final position once more before going Idle. In zoom-window mode, moves only track
 * the box corner and Up zooms to the box.
 */
#include "view3d_navigation.h"

#include <QVector4D>

#include <algorithm>
#include <cmath>

namespace {

// A drag across the whole surface turns the model by this many degrees.
constexpr double kDegreesPerSurface = 90.0;

bool onlyLeftWithShiftOrCtrl(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // Only these four modifiers count, so any other modifier flag is ignored; the buttons must be
    // exactly the left one.
    const Qt::KeyboardModifiers keys =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return buttons == Qt::LeftButton &&
           (keys == Qt::NoModifier || keys == Qt::ShiftModifier || keys == Qt::ControlModifier);
}

// With Shift held only the larger of the two components is kept.
void keepLarger(double& first, double& second) {
    // A tie keeps the second component.
    if (std::abs(second) >= std::abs(first))
        first = 0.0;
    else
        second = 0.0;
}

TVec3 plus(const TVec3& a, const QVector3D& b) {
    return {a.x + b.x(), a.y + b.y(), a.z + b.z()};
}

} // namespace

void Zooming(TViewState& view, double factor) {
    // Multiplies with no bounds; the fitted scale is kept apart, so RestartView's zoom 1 returns
    // to the fit.
    view.zoom *= factor;
}

void RestartView(TViewState& view) {
    view.angles = {};
    view.zoom = 1.0;
    view.pan = {};
}

QMatrix4x4 FrameModelView(const TViewState& view, double Zd) {
    QMatrix4x4 m;
    // Qt post-multiplies, so points take these steps in reverse: translate, scale, the z, y and x
    // turns, and last the -90 degree turn that sends model depth to the screen's vertical. Worked
    // at scale 4: the ground at z 0 shifts to z 35, scales to 140 and ends 140 pixels above the
    // centre.
    m.rotate(-90.0F, 1.0F, 0.0F, 0.0F);
    m.rotate(static_cast<float>(view.angles.x), 1.0F, 0.0F, 0.0F);
    m.rotate(static_cast<float>(view.angles.y), 0.0F, 1.0F, 0.0F);
    m.rotate(static_cast<float>(view.angles.z), 0.0F, 0.0F, 1.0F);
    m.scale(static_cast<float>(view.Scale()));
    // Shifting by half of Zd puts mid-depth at the origin, which the projection places at the
    // surface centre.
    m.translate(static_cast<float>(view.pan.x), static_cast<float>(view.pan.y),
                static_cast<float>(Zd / 2.0 + view.pan.z));
    return m;
}

QMatrix4x4 OrthoProjection(QSize surface, double depth) {
    QMatrix4x4 m;
    const float w = static_cast<float>(surface.width()) / 2.0F;
    const float h = static_cast<float>(surface.height()) / 2.0F;
    // One unit per pixel with the origin at the centre; the depth range reaches equally in front
    // of and behind the origin.
    m.ortho(-w, w, -h, h, static_cast<float>(-depth), static_cast<float>(depth));
    return m;
}

QPointF ProjectToSurface(const QMatrix4x4& projection, const QMatrix4x4& modelView,
                         const TVec3& point, QSize surface) {
    const QVector4D clip = projection * modelView *
                           QVector4D(static_cast<float>(point.x), static_cast<float>(point.y),
                                     static_cast<float>(point.z), 1.0F);
    const double x = clip.x() / clip.w();
    const double y = clip.y() / clip.w();
    // Surface y grows downward, so normalised y is flipped: on 800 by 600, normalised (0.1, 0)
    // lands at (440, 300).
    return {(x + 1.0) / 2.0 * surface.width(), (1.0 - y) / 2.0 * surface.height()};
}

QVector3D MapIntoModel(const QMatrix4x4& modelView, double u, double v) {
    QVector3D mapped;
    // Rows 0 and 1 of the model view's rotation part are the screen x and y directions in model
    // coordinates, each as long as the scale s, so the result is s times the pixel length and
    // callers divide by s². Worked in the first frame at scale 4: (30, 10) maps to (120, 0, 40).
    for (int axis = 0; axis < 3; ++axis)
        mapped[axis] = static_cast<float>(u * modelView(0, axis) + v * modelView(1, axis));
    return mapped;
}

bool TMouseNavigator::Down(QPoint pointer, Qt::MouseButton button, const TViewState& view) {
    fPointerState = ButtonDown;
    fPress = pointer;
    fCurrent = pointer;
    // A zoom box saves pan and zoom whatever the option, since zoomToBox sets both.
    if (ZoomWindowBoxEnabled && button == Qt::LeftButton) {
        fZoomBoxShown = true;
        fSaved.pan = view.pan;
        fSaved.zoom = view.zoom;
    }
    switch (static_cast<TMouseOption>(MouseOption)) {
    case TMouseOption::Pan:
        fSaved.pan = view.pan;
        break;
    case TMouseOption::Zoom:
        fSaved.zoom = view.zoom;
        break;
    case TMouseOption::Rotate:
        fSaved.angles = view.angles;
        break;
    default:
        break;
    }
    // A press alone never changes the view, so no repaint is asked for.
    return false;
}

bool TMouseNavigator::Move(QPoint pointer, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers, TViewState& view,
                           const QMatrix4x4& keptModelView, QSize surface) {
    if (!onlyLeftWithShiftOrCtrl(buttons, modifiers))
        return false;
    if (ZoomWindowBoxEnabled) {
        fCurrent = pointer;
        // In box mode only the corner follows; a repaint is needed just while a box is shown.
        return fZoomBoxShown;
    }
    return update(pointer, modifiers, view, keptModelView, surface);
}

bool TMouseNavigator::Up(QPoint pointer, Qt::KeyboardModifiers modifiers, TViewState& view,
                         const QMatrix4x4& keptModelView, QSize surface) {
    // JustReleased lets update apply the release point before the state returns to Idle.
    fPointerState = JustReleased;
    bool repaint = false;
    if (ZoomWindowBoxEnabled) {
        // Both sides of the box must be non-zero below, since zoomToBox divides by its width and
        // height.
        fCurrent = pointer;
        // Only a box that was dragged with the left button zooms.
        if (fZoomBoxShown && fCurrent.x() != fPress.x() && fCurrent.y() != fPress.y())
            zoomToBox(view, keptModelView, surface);
        repaint = fZoomBoxShown;
        fZoomBoxShown = false;
    } else {
        repaint = update(pointer, modifiers, view, keptModelView, surface);
    }
    fPointerState = Idle;
    return repaint;
}

std::optional<QRect> TMouseNavigator::ZoomBox() const {
    if (!fZoomBoxShown)
        return std::nullopt;
    // Normalised so a box dragged up or left still has positive width and height.
    return QRect(fPress, fCurrent).normalized();
}

// The box's centre moves to the surface centre and the box fills the
// surface in its tighter direction.
void TMouseNavigator::zoomToBox(TViewState& view, const QMatrix4x4& keptModelView,
                                QSize surface) const {
    const double W = surface.width();
    const double H = surface.height();
    const double s = view.Scale();
    // Worked: a box from (400, 250) to (600, 350) on 800 by 600 has its centre 100 pixels right,
    // so u is -100 and v 0; at scale 4 that pans x by -25, and the zoom grows by min(600 / 100,
    // 800 / 200) = 4.
    const QVector3D shift = MapIntoModel(keptModelView, W / 2.0 - (fCurrent.x() + fPress.x()) / 2.0,
                                         -(H / 2.0 - (fCurrent.y() + fPress.y()) / 2.0)) /
                            static_cast<float>(s * s);
    view.pan = plus(fSaved.pan, shift);
    view.zoom = fSaved.zoom * std::min(H / std::abs(fCurrent.y() - fPress.y()),
                                       W / std::abs(fCurrent.x() - fPress.x()));
}

bool TMouseNavigator::update(QPoint pointer, Qt::KeyboardModifiers modifiers, TViewState& view,
                             const QMatrix4x4& keptModelView, QSize surface) const {
    // Moves before any press, or after Up, leave the view alone.
    if (fPointerState != ButtonDown && fPointerState != JustReleased)
        return false;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const double W = surface.width();
    const double H = surface.height();
    switch (static_cast<TMouseOption>(MouseOption)) {
    case TMouseOption::Pan: {
        double dx = pointer.x() - fPress.x();
        // Screen y grows downward, so dy is positive for an upward drag.
        double dy = fPress.y() - pointer.y();
        if (shift)
            keepLarger(dx, dy);
        const double s = view.Scale();
        view.pan =
            plus(fSaved.pan, MapIntoModel(keptModelView, dx, dy) / static_cast<float>(s * s));
        return true;
    }
    case TMouseOption::Zoom:
        // The factor is 1 minus the drag as a fraction of the height: 300 of 600 pixels upward
        // gives 1.5 times the saved zoom.
        view.zoom = fSaved.zoom * (1.0 - (pointer.y() - fPress.y()) / H);
        return true;
    case TMouseOption::Rotate: {
        // The vertical drag gives a, about the screen x axis, and the horizontal drag gives b,
        // about the screen y axis; a drag across the full height or width turns 90 degrees.
        double a = kDegreesPerSurface * (pointer.y() - fPress.y()) / H;
        double b = kDegreesPerSurface * (pointer.x() - fPress.x()) / W;
        if (shift)
            keepLarger(a, b);
        const double h = std::sqrt(a * a + b * b);
        QVector3D turn = MapIntoModel(keptModelView, a, b);
        // The mapped axis is rescaled to length h, the turn in degrees, and its components are
        // added to the saved angles; a drag of zero leaves it zero. Worked: with Shift, 9 and 45
        // keep only the 45, about the model z axis.
        if (turn.length() > 0.0F)
            turn *= static_cast<float>(h) / turn.length();
        view.angles = plus(fSaved.angles, turn);
        return true;
    }
    default:
        // Other options, such as the zoom window's, change nothing here.
        return false;
    }
}
