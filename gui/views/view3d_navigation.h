// How the user moves the 3-D view: the zoom, the turn and the shift of the
// model, the frame they give, and the mouse drags and toolbar steps that
// change them. No window is needed: the surface hands in its size, the
// pointer and the model-view matrix of the last frame.
#pragma once

#include "view3d_primitives.h"

#include <QMatrix4x4>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector3D>

#include <optional>

struct TViewState {
    double fit = 1.0;  // pixels per model unit that fit the scene into the window
    double zoom = 1.0; // the user's zoom, multiplied onto the fit
    TVec3 angles;      // turns about the model's x, y and z axes, degrees
    TVec3 pan;         // shift of the model, model units

    double Scale() const { return fit * zoom; }
};

// "Zoom In" and "Zoom Out": the second is the reciprocal of the first.
constexpr double kZoomInFactor = 1.4142;
constexpr double kZoomOutFactor = 0.7071135624381275633;

void Zooming(TViewState& view, double factor);
// Angles 0, zoom 1, no shift; the fit stays.
void RestartView(TViewState& view);

// The model-view matrix of a frame: model z up the screen and y into it,
// the user's turns, the scale and the shift that puts the centre of a scene
// of depth `Zd` at the centre of the surface.
QMatrix4x4 FrameModelView(const TViewState& view, double Zd);
// The orthographic projection in pixels, the origin at the surface centre,
// near and far planes at -depth and depth.
QMatrix4x4 OrthoProjection(QSize surface, double depth);
// A model point in surface pixels (origin top left).
QPointF ProjectToSurface(const QMatrix4x4& projection, const QMatrix4x4& modelView,
                         const TVec3& point, QSize surface);

// The screen vector (u, v) (v up) mapped into the model through the turn and
// scale of `modelView`: s times the model vector that appears as (u, v).
QVector3D MapIntoModel(const QMatrix4x4& modelView, double u, double v);

// What a drag does (MouseOption).
enum class TMouseOption { None = 0, Pan = 1, Zoom = 2, Rotate = 3, ZoomWindow = 4 };

// The mouse handling of the view: press, move and release change the view
// state as the chosen tool says. Each returns whether the surface needs a
// repaint.
class TMouseNavigator {
public:
    int MouseOption = 0;
    bool ZoomWindowBoxEnabled = false;

    bool Down(QPoint pointer, Qt::MouseButton button, const TViewState& view);
    bool Move(QPoint pointer, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
              TViewState& view, const QMatrix4x4& keptModelView, QSize surface);
    bool Up(QPoint pointer, Qt::KeyboardModifiers modifiers, TViewState& view,
            const QMatrix4x4& keptModelView, QSize surface);

    // The zoom box being dragged, in surface pixels.
    std::optional<QRect> ZoomBox() const;

private:
    bool update(QPoint pointer, Qt::KeyboardModifiers modifiers, TViewState& view,
                const QMatrix4x4& keptModelView, QSize surface) const;
    void zoomToBox(TViewState& view, const QMatrix4x4& keptModelView, QSize surface) const;

    enum PointerState { Idle = 0, ButtonDown = 1, JustReleased = 3 };
    PointerState fPointerState = Idle;
    QPoint fPress;
    QPoint fCurrent;
    bool fZoomBoxShown = false;
    TViewState fSaved;
};
