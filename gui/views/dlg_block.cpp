/*
 * Hosts the 3-D scene in a GL child window and routes that window's paint and mouse callbacks back
 * to this widget. Each paint runs glRender: the scene box is computed once, and whenever the
 * initialised flag has been cleared, glSetupRC rebuilds the projection, the fit and the compiled
 * display lists from the project sources and the display and diagram options. DrawFigure then
 * replays the lists, and DrawText paints labels and the zoom box over the GL image. RedrawFigure
 * only repaints, while RedrawComplete clears the flag so the next paint recompiles. The model-view
 * matrix of the last frame is kept for label projection and mouse navigation.
 */
#include "dlg_block.h"

#include "dlg_pile_diagrams.h"
#include "view3d_gl_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr QSize kInitialClientSize(891, 542);
constexpr TRgba kWhite{1.0, 1.0, 1.0, 1.0};
constexpr TRgba kZoomBoxColour{0.0, 1.0, 0.0};

// The display lists: 1 is left empty, 2 holds the shaft and the result
// diagrams, 5 the water table and the soil layers.
constexpr int kEmptyList = 1;
constexpr int kShaftList = 2;
constexpr int kSoilList = 5;

QColor toColour(const TRgba& c) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g),
                            static_cast<float>(c.b), static_cast<float>(c.a));
}

QFont labelFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

TDlgBlock::TDlgBlock(const TView3DSources& sources, QWidget* parent)
    : QWidget(parent), gl(new TglWindow(this)), fSources(sources) {
    setWindowTitle(QStringLiteral("3-D View"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gl);
    resize(kInitialClientSize);
    // OnPaintOver receives a QPainter after the GL drawing, so labels and the zoom box sit on top
    // of the scene.
    gl->OnPaint = [this] { glRender(); };
    gl->OnPaintOver = [this](QPainter& painter) { DrawText(painter); };
    gl->OnMouseDown = [this](QMouseEvent* event) { GLMouseDown(event); };
    gl->OnMouseMove = [this](QMouseEvent* event) { GLMouseMove(event); };
    gl->OnMouseUp = [this](QMouseEvent* event) { GLMouseUp(event); };
}

TDlgBlock::~TDlgBlock() = default;

void TDlgBlock::RedrawFigure() {
    gl->update();
}

void TDlgBlock::RedrawComplete() {
    // Clearing the flag makes the next glRender run glSetupRC again.
    gl->SetInitialised(false);
    RedrawFigure();
}

void TDlgBlock::toggle(bool& option) {
    option = !option;
    // The options decide what the lists contain, so a plain repaint would still show the old
    // scene.
    RedrawComplete();
}

void TDlgBlock::ShowShaftOption() {
    toggle(Options.ShowShaft);
}
void TDlgBlock::ShowWaterLevelOption() {
    toggle(Options.ShowWaterLevel);
}
void TDlgBlock::ShowSoilLayersOption() {
    toggle(Options.ShowSoilLayers);
}
void TDlgBlock::ShowSoilLayerLabelsOption() {
    toggle(Options.ShowSoilLayerLabels);
}
void TDlgBlock::ShowSoilLayerDepthLabelsOption() {
    toggle(Options.ShowSoilLayerDepthLabels);
}
void TDlgBlock::ShowLocalAxesOption() {
    toggle(Options.ShowLocalAxes);
}

void TDlgBlock::SetMouseOption(int option, bool zoomWindowDown) {
    Mouse.MouseOption = option;
    Mouse.ZoomWindowBoxEnabled = zoomWindowDown;
}

void TDlgBlock::Zooming(double factor) {
    ::Zooming(View, factor);
    RedrawFigure();
}

void TDlgBlock::RestartViewButtonClick() {
    RestartView(View);
    RedrawFigure();
}

void TDlgBlock::UltimateEffectsWindow() {
    // fDiagramsDialog is a QPointer and the dialog deletes itself on close, so after a close the
    // dialog is created again and placed beside this window's frame.
    if (!fDiagramsDialog) {
        fDiagramsDialog = new TDlgPileDiagrams(
            Diagrams, [this] { RedrawComplete(); }, this);
        fDiagramsDialog->move(
            PileDiagramsPosition(window()->frameGeometry(), fDiagramsDialog->size()));
    }
    fDiagramsDialog->show();
    fDiagramsDialog->raise();
    fDiagramsDialog->activateWindow();
}

QSize TDlgBlock::sizeHint() const {
    return kInitialClientSize;
}

bool TDlgBlock::UltimateEffectsExists() const {
    return !fDiagramsDialog.isNull();
}

TDlgPileDiagrams* TDlgBlock::UltimateEffectsDialog() const {
    return fDiagramsDialog;
}

void TDlgBlock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing computes the box; later showings keep it and just repaint.
    if (!fExtentsComputed) {
        GetMaxDims();
        gl->SetInitialised(false);
    }
    RedrawFigure();
}

// The scene box is computed once; a changed project is drawn inside it.
void TDlgBlock::GetMaxDims() {
    fBox = ::GetMaxDims(SceneInputOf(fSources.project, fSources.layers));
    View.pan = {};
    fExtentsComputed = true;
}

void TDlgBlock::glRender() {
    // The box is needed before glSetupRC, which sizes the projection and the fit from it.
    if (!fExtentsComputed)
        GetMaxDims();
    if (!gl->Initialised()) {
        glSetupRC();
        gl->SetInitialised(true);
    }
    DrawFigure();
}

void TDlgBlock::glSetupRC() {
    gl->SetClearColour(kWhite);
    gl->ClearBuffers();
    // The projection is built from the GL surface size and the box depth, and kept until the next
    // setup.
    fProjection = OrthoProjection(gl->size(), OrthoDepth(fBox, gl->width(), gl->height()));
    View.fit = FitScale(fBox, width(), height());
    const TView3DScene scene =
        ComposeScene(SceneInputOf(fSources.project, fSources.layers), fBox, Options, Diagrams,
                     Combineplt(fSources.ultimate, fSources.factored, Diagrams));
    // List 1 is compiled empty but is still called every frame.
    gl->CompileList(kEmptyList, {});
    gl->CompileList(kSoilList, scene.soil);
    gl->CompileList(kShaftList, scene.shaft);
    // Labels are kept as scene points and projected in DrawText on every frame, so they follow
    // turns without a recompile.
    fLabels = scene.labels;
}

void TDlgBlock::DrawFigure() {
    gl->SetClearColour(kWhite);
    gl->ClearBuffers();
    gl->SetProjection(fProjection);
    gl->SolidState();
    // Stored so that DrawText and the mouse handlers use the matrix of the frame on screen.
    fModelView = FrameModelView(View, fBox.Zd);
    gl->SetModelView(fModelView);
    gl->CallList(kEmptyList);
    gl->CallList(kShaftList); // the opaque shaft before the translucent soil
    gl->CallList(kSoilList);
    // With depth testing off, the axis cross is drawn over the shaft and the soil.
    gl->SetDepthTest(false);
    if (Options.ShowLocalAxes)
        gl->DrawPrimitives(AxisCross(View.Scale()).lines);
}

// The labels of the scene and of the axis cross, never hidden, and the zoom
// box being dragged.
void TDlgBlock::DrawText(QPainter& painter) {
    painter.setFont(labelFont());
    const auto write = [&](const TSceneLabel& label) {
        painter.setPen(toColour(label.colour));
        painter.drawText(ProjectToSurface(fProjection, fModelView, label.at, gl->size()),
                         label.text);
    };
    for (const TSceneLabel& label : fLabels)
        write(label);
    if (Options.ShowLocalAxes)
        for (const TSceneLabel& label : AxisCross(View.Scale()).labels)
            write(label);
    // ZoomBox returns a rectangle only while a zoom window is being dragged.
    if (const std::optional<QRect> box = Mouse.ZoomBox()) {
        painter.setPen(toColour(kZoomBoxColour));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*box);
    }
}

void TDlgBlock::GLMouseDown(QMouseEvent* event) {
    Mouse.Down(event->position().toPoint(), event->button(), View);
}

void TDlgBlock::GLMouseMove(QMouseEvent* event) {
    // The navigator updates View and reports whether anything moved; a repaint is requested only
    // then.
    if (Mouse.Move(event->position().toPoint(), event->buttons(), event->modifiers(), View,
                   fModelView, gl->size()))
        RedrawFigure();
}

void TDlgBlock::GLMouseUp(QMouseEvent* event) {
    if (Mouse.Up(event->position().toPoint(), event->modifiers(), View, fModelView, gl->size()))
        RedrawFigure();
}
