// TglWindow: the drawing surface of the 3-D view, a widget with its own
// OpenGL context. It keeps an initialisation flag that its owner clears to
// have the projection and the display lists rebuilt on the next paint, and
// passes paints and mouse events on to its owner. Its drawing operations are
// valid inside the paint handler only.
#pragma once

#include "view3d_primitives.h"

#include <QMatrix4x4>
#include <QOpenGLWidget>

#include <functional>
#include <set>

class QOpenGLFunctions_2_1;
class QPainter;

class TglWindow : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit TglWindow(QWidget* parent = nullptr);
    ~TglWindow() override;

    // OnPaint draws the model with the operations below; OnPaintOver then
    // writes text and marks over the picture.
    std::function<void()> OnPaint;
    std::function<void(QPainter&)> OnPaintOver;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void(QMouseEvent*)> OnMouseMove;

    bool Initialised() const { return fInitialised; }
    void SetInitialised(bool initialised) { fInitialised = initialised; }
    // Whether the context offers the drawing operations below.
    bool Ready() const { return f != nullptr; }

    // --- drawing, inside OnPaint ---
    void SetClearColour(const TRgba& colour);
    void ClearBuffers();
    void SetProjection(const QMatrix4x4& projection);
    void SetModelView(const QMatrix4x4& modelView);
    // Depth test on, back faces culled, smooth shading.
    void SolidState();
    void SetDepthTest(bool on);
    // Compiles `list` into display list `id`; replaying it costs no geometry.
    void CompileList(int id, const TSceneList& list);
    void CallList(int id);
    // Draws primitives at once, without compiling them.
    void DrawPrimitives(const std::vector<TPrimitive>& primitives);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int width, int height) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void emitPrimitive(const TPrimitive& primitive);
    void releaseLists();

    QOpenGLFunctions_2_1* f = nullptr;
    bool fInitialised = false;
    std::set<int> fLists;
};
