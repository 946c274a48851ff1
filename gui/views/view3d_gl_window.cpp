/*
 * Implements the 3-D view's drawing surface on a QOpenGLWidget with fixed-function OpenGL 2.1.
 * initializeGL fetches the 2.1 functions into `f`, and paintGL hands each frame to OnPaint inside
 * native painting, then lets OnPaintOver draw with the same QPainter. The drawing operations are
 * thin wrappers that use `f` without checking it. Display lists compiled through CompileList are
 * recorded in fLists, so CallList skips unknown ids and releaseLists can delete them while the
 * context still exists. A new context or a resize clears the initialised flag so the owner
 * rebuilds what it caches.
 */
#include "view3d_gl_window.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>

namespace {

GLenum glModeOf(TPrimitiveKind kind) {
    switch (kind) {
    case TPrimitiveKind::Lines:
        return GL_LINES;
    case TPrimitiveKind::LineStrip:
        return GL_LINE_STRIP;
    case TPrimitiveKind::LineLoop:
        return GL_LINE_LOOP;
    case TPrimitiveKind::Triangles:
        return GL_TRIANGLES;
    }
    // Reached only for a value outside the four kinds handled above.
    return GL_LINES;
}

} // namespace

TglWindow::TglWindow(QWidget* parent) : QOpenGLWidget(parent) {
    QSurfaceFormat surface = format();
    // 24-bit depth for the solid pass; no stencil and no multisampling are asked for.
    surface.setDepthBufferSize(24);
    surface.setStencilBufferSize(0);
    surface.setSamples(0);
    setFormat(surface);
    // Mouse tracking delivers moves with no button held too; the owner's handlers have to filter
    // them.
    setMouseTracking(true);
}

TglWindow::~TglWindow() {
    // The context must be current for glDeleteLists to reach the lists it owns.
    makeCurrent();
    releaseLists();
    doneCurrent();
}

void TglWindow::initializeGL() {
    // A new context (a first one, or after the widget moved to another
    // window) has no lists yet: the next paint builds them.
    fLists.clear();
    fInitialised = false;
    f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context());
    // f stays null when the context cannot provide the 2.1 functions; Ready reports this and
    // paintGL falls back on it.
    if (f && !f->initializeOpenGLFunctions())
        f = nullptr;
    // Lists belong to this context, so they are deleted just before it goes, while it can still be
    // made current.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseLists();
        doneCurrent();
    });
}

void TglWindow::paintGL() {
    QPainter painter(this);
    if (f && OnPaint) {
        painter.beginNativePainting();
        // The viewport is in device pixels: an 800 by 600 widget at ratio 1.5 gets 1200 by 900.
        const qreal ratio = devicePixelRatioF();
        f->glViewport(0, 0, static_cast<GLsizei>(width() * ratio),
                      static_cast<GLsizei>(height() * ratio));
        OnPaint();
        // The painter's own drawing relies on these being off.
        f->glDisable(GL_CULL_FACE);
        f->glDisable(GL_DEPTH_TEST);
        f->glDisable(GL_BLEND);
        f->glFlush();
        painter.endNativePainting();
    } else {
        // Without the 2.1 functions or a paint handler the widget shows this notice instead of a
        // picture.
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter,
                         QStringLiteral("The 3-D view needs OpenGL 2.1, which is not available."));
    }
    // Runs in both branches, after native painting has ended.
    if (OnPaintOver)
        OnPaintOver(painter);
}

void TglWindow::resizeGL(int, int) {
    // The owner's next paint sees the flag cleared and rebuilds for the new size.
    fInitialised = false;
}

void TglWindow::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event);
}

void TglWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp)
        OnMouseUp(event);
}

void TglWindow::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(event);
}

void TglWindow::SetClearColour(const TRgba& colour) {
    f->glClearColor(static_cast<GLfloat>(colour.r), static_cast<GLfloat>(colour.g),
                    static_cast<GLfloat>(colour.b), static_cast<GLfloat>(colour.a));
}

void TglWindow::ClearBuffers() {
    // glClear honours the depth write mask, so writes are turned back on first; otherwise a pass
    // that turned them off would leave the old depth behind.
    f->glDepthMask(GL_TRUE);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TglWindow::SetProjection(const QMatrix4x4& projection) {
    f->glMatrixMode(GL_PROJECTION);
    f->glLoadMatrixf(projection.constData());
    // Leaves the matrix mode on the model view, which SetModelView and later matrix calls expect.
    f->glMatrixMode(GL_MODELVIEW);
}

void TglWindow::SetModelView(const QMatrix4x4& modelView) {
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadMatrixf(modelView.constData());
}

void TglWindow::SolidState() {
    f->glShadeModel(GL_SMOOTH);
    f->glDisable(GL_LIGHTING);
    f->glDisable(GL_TEXTURE_2D);
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthFunc(GL_LEQUAL);
    f->glEnable(GL_CULL_FACE);
    f->glCullFace(GL_BACK);
    f->glFrontFace(GL_CCW);
    f->glDisable(GL_BLEND);
    f->glLineWidth(1.0F);
}

void TglWindow::SetDepthTest(bool on) {
    if (on)
        f->glEnable(GL_DEPTH_TEST);
    else
        f->glDisable(GL_DEPTH_TEST);
}

void TglWindow::CompileList(int id, const TSceneList& list) {
    f->glNewList(static_cast<GLuint>(id), GL_COMPILE);
    // The blend switch is recorded into the list, so replaying it turns blending on and off again
    // around the list's own geometry.
    if (list.blended) {
        f->glEnable(GL_BLEND);
        f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Faces step back a little, so that the outlines on them stay visible.
    f->glEnable(GL_POLYGON_OFFSET_FILL);
    f->glPolygonOffset(1.0F, 1.0F);
    for (const TPrimitive& primitive : list.primitives)
        emitPrimitive(primitive);
    f->glDisable(GL_POLYGON_OFFSET_FILL);
    if (list.blended)
        f->glDisable(GL_BLEND);
    f->glEndList();
    // Recorded so that CallList skips ids never compiled and releaseLists knows what to delete;
    // compiling an id again replaces the list, and the set keeps one entry for it.
    fLists.insert(id);
}

void TglWindow::CallList(int id) {
    if (fLists.count(id))
        f->glCallList(static_cast<GLuint>(id));
}

void TglWindow::DrawPrimitives(const std::vector<TPrimitive>& primitives) {
    for (const TPrimitive& primitive : primitives)
        emitPrimitive(primitive);
}

void TglWindow::emitPrimitive(const TPrimitive& primitive) {
    // Each primitive sets its own colour, alpha included, for its whole glBegin block.
    f->glColor4d(primitive.colour.r, primitive.colour.g, primitive.colour.b, primitive.colour.a);
    f->glBegin(glModeOf(primitive.kind));
    for (const TVec3& point : primitive.points)
        f->glVertex3d(point.x, point.y, point.z);
    f->glEnd();
}

void TglWindow::releaseLists() {
    // Without functions no list could have been compiled, so only the set is cleared.
    if (f)
        for (const int id : fLists)
            f->glDeleteLists(static_cast<GLuint>(id), 1);
    fLists.clear();
}
