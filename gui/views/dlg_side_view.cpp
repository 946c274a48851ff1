/*
 * Shows the elevation section in a child window and keeps it current. The constructor places
 * "Print", "Omit Hatches" and "Close" at the top right, attaches a sub-window watch whose callback
 * is FormActivate, and builds the section once. FormActivate rebuilds the section from the project
 * and layer table, and FormResize fits it into the client area and repaints. paintEvent and
 * mouseMoveEvent both use fShown and the client size, so the depth shown in the caption matches
 * the drawing. Once a fit fails, fNoDraw stops rebuilding, painting and depth tracking, and
 * nothing here clears it.
 */
#include "dlg_side_view.h"

#include "sub_window_watch.h"

#include "elevation_drawing.h"
#include "message_seam.h"
#include "program_data.h"

#include <QCheckBox>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cmath>

namespace {

// The buttons and the check box stand one above the other at the top,
// this far apart.
constexpr int kControlsTop = 8;
constexpr int kControlsGap = 4;

// "  Depth: " and the depth with one decimal; a depth that rounds to zero
// reads 0.0, not -0.0, on the ground line.
QString depthCaption(double depth) {
    // Rounded to tenths first: -0.04 gives round(-0.4) = -0.0, and -0.0 / 10 stays negative zero,
    // which compares equal to 0 and is replaced by +0.0, so the caption reads 0.0.
    double tenths = std::round(depth * 10) / 10;
    if (tenths == 0)
        tenths = 0.0;
    return QStringLiteral("  Depth: ") + QLocale().toString(tenths, 'f', 1);
}

} // namespace

TDlgSideView::TDlgSideView(const TProgramData& project, const TGridTable& layerTable,
                           QWidget* parent)
    : QWidget(parent), fProject(project), fLayerTable(layerTable),
      fPrint(new QPushButton(QStringLiteral("Print"), this)),
      fOmitHatches(new QCheckBox(QStringLiteral("Omit Hatches"), this)),
      fClose(new QPushButton(QStringLiteral("Close"), this)) {
    setWindowTitle(QStringLiteral("Elevation View"));
    // Without tracking, mouseMoveEvent only arrives while a button is held, and the caption would
    // not follow the pointer.
    setMouseTracking(true);
    setAutoFillBackground(true);
    fOmitHatches->setToolTip(QStringLiteral("Click to omit hatches from printing"));
    fClose->setToolTip(QStringLiteral("Press to Close"));
    connect(fPrint, &QPushButton::clicked, this, &TDlgSideView::Button1Click);
    // Toggling only repaints; paintEvent and PrintSection read the check box's state each time.
    connect(fOmitHatches, &QCheckBox::toggled, this, qOverload<>(&QWidget::update));
    // The watch must exist before its Close slot can be connected below.
    fSubWindow = new TSubWindowWatch(*this, [this] { FormActivate(); });
    connect(fClose, &QPushButton::clicked, fSubWindow, &TSubWindowWatch::Close);
    FormActivate();
}

void TDlgSideView::FormActivate() {
    // After a failed fit, the section is never rebuilt.
    if (fNoDraw)
        return;
    // The current extent is passed in along with the project and layer table.
    fSection = BuildElevationSection(fProject, fLayerTable, fSection.Extent);
    FormResize();
}

// Fits the section into the window; a failed fit switches drawing off for
// good. An empty window (while it is laid out) has nothing to fit yet.
void TDlgSideView::FormResize() {
    // Controls are placed even when the window is empty, before the early return.
    placeControls();
    if (size().isEmpty())
        return;
    if (const auto shown = FitToClient(fSection.Extent, size()))
        fShown = *shown;
    else
        fNoDraw = true;
    update();
}

void TDlgSideView::placeControls() {
    // The column's left edge lies two Print widths from the right edge: a window 480 wide with an
    // 80-wide Print button gives 320.
    const int left = width() - 2 * fPrint->sizeHint().width();
    int top = kControlsTop;
    for (QWidget* control : {static_cast<QWidget*>(fPrint), static_cast<QWidget*>(fOmitHatches),
                             static_cast<QWidget*>(fClose)}) {
        control->resize(control->sizeHint());
        control->move(left, top);
        top += control->height() + kControlsGap;
    }
}

bool TDlgSideView::PrintSection(QPrinter& printer) {
    printer.setDocName(QString::fromLatin1(kElevationPrintTitle));
    return PrintElevation(printer, fSection, fProject.Units(), fOmitHatches->isChecked(), font());
}

void TDlgSideView::Button1Click() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintSection(printer))
        showMessage(this, TMessageKind::Error, windowTitle(),
                    QStringLiteral("The section could not be printed on %1.")
                        .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                : printer.outputFileName()));
}

void TDlgSideView::paintEvent(QPaintEvent*) {
    // A painter is never opened on an empty size.
    if (fNoDraw || size().isEmpty())
        return;
    QPainter canvas(this);
    DrawElevation(canvas, fSection,
                  ScreenLayout(fShown, size(), palette().color(backgroundRole()), font()),
                  fOmitHatches->isChecked());
}

void TDlgSideView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (fNoDraw || size().isEmpty())
        return;
    // Built from the same fShown and size that ScreenLayout maps with, so the depth matches the
    // row drawn under the pointer.
    const TSectionMapping mapping = ScreenMapping(fShown, size());
    setWindowTitle(depthCaption(DepthAtPixel(fSection, mapping, event->position().toPoint().y())));
}

bool TDlgSideView::event(QEvent* event) {
    // fSubWindow is null until the constructor creates it, and parent changes can arrive before
    // then.
    if (event->type() == QEvent::ParentChange && fSubWindow)
        fSubWindow->Follow();
    else if (event->type() == QEvent::WindowActivate && isWindow())
        FormActivate();
    return QWidget::event(event);
}
