#include "plot_form.h"

#include "dlg_format.h"
#include "frm_active_lines.h"
#include "frm_graph_caption.h"
#include "frm_line_names.h"
#include "general_format.h"
#include "graph_plot.h"
#include "legend_layout.h"
#include "message_seam.h"
#include "plot_dialog_seam.h"
#include "plot_image.h"
#include "plot_legend_delegate.h"
#include "plot_menu.h"
#include "plot_print.h"
#include "plot_zoom.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>

#include <algorithm>

namespace {

// The window's own text, 14 pixels high at 96 pixels per inch.
constexpr int kFormFontPixels = 14;
// The legend list's own text size in points, which the graph scales.
constexpr int kLegendFontPoints = 11;
// The legend list starts this wide and grows to fit its rows.
constexpr int kLegendStartWidth = 21;
// Significant digits of the coordinates in the caption.
constexpr int kReadoutDigits = 5;

const QString kNotEnoughMemory =
    QStringLiteral("There is not enough memory to complete this task.");

} // namespace

TPlotForm* TPlotForm::Show(TGraphPlot& plot, QMdiArea& mdiArea) {
    if (auto* window = qobject_cast<QMdiSubWindow*>(plot.Form())) {
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        mdiArea.setActiveSubWindow(window);
        return qobject_cast<TPlotForm*>(window->widget());
    }
    const std::optional<TFloatRect> bounds = ComputeBounds(plot);
    if (!bounds)
        return nullptr;
    auto* form = new TPlotForm(plot, *bounds);
    QMdiSubWindow* window = mdiArea.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    plot.SetForm(window);
    window->showMaximized();
    return form;
}

TPlotForm::TPlotForm(TGraphPlot& plot, const TFloatRect& bounds)
    : Data(plot), LogicBounds(bounds), MaxLogicBounds(bounds), Legend(new QListWidget(this)),
      PlotMenu(new TPlotMenu(this)) {
    setWindowTitle(QStringLiteral("PlotForm"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kFormFontPixels);
    setFont(font);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Data.ResetActive();
    Data.LegendFont = kLegendFontPoints;
    Legend->setFrameShape(QFrame::Box);
    Legend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Legend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Legend->setSelectionMode(QAbstractItemView::NoSelection);
    Legend->setFocusPolicy(Qt::NoFocus);
    Legend->setItemDelegate(
        new TPlotLegendDelegate(Data, LegendItemHeight(Data.LegendFont), Legend));
    Legend->viewport()->installEventFilter(this);
    FillCurveRows();
    SetupLegend(Data.SizeFont);
    Legend->setVisible(Data.LineCount() > 0 && Data.ShowLegend);
    ConnectPlotMenu();
    FormResize(nullptr);
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::ConnectPlotMenu() {
    TPlotMenu& m = *PlotMenu;
    // A graph without curves has no legend to show.
    m.PlotLegend->setVisible(Data.LineCount() > 0);
    connect(&m, &QMenu::aboutToShow, this, &TPlotForm::PlotMenuClick);
    connect(m.PlotMarkers, &QMenu::aboutToShow, this, &TPlotForm::PlotMarkersClick);
    connect(m.PlotLegend, &QAction::triggered, this, &TPlotForm::PlotLegendClick);
    connect(m.PlotSoilLayer, &QAction::triggered, this, &TPlotForm::PlotSoilLayerClick);
    const auto tagged = [this](const QList<QAction*>& items, void (TPlotForm::*click)(int)) {
        for (QAction* item : items)
            connect(item, &QAction::triggered, this,
                    [this, item, click] { (this->*click)(item->data().toInt()); });
    };
    tagged(m.MarkItems, &TPlotForm::MarkClick);
    tagged(m.SizeItems, &TPlotForm::SizeClick);
    tagged(m.WidthItems, &TPlotForm::WidthClick);
    connect(m.PlotCaption, &QAction::triggered, this, &TPlotForm::PlotCaptionClick);
    connect(m.mLineName, &QAction::triggered, this, &TPlotForm::mLineNameClick);
    connect(m.ActiveGraphs, &QAction::triggered, this, &TPlotForm::ActiveGraphsClick);
    connect(m.PlotPrint, &QAction::triggered, this, &TPlotForm::PlotPrintClick);
    connect(m.PlotPage, &QAction::triggered, this, &TPlotForm::PlotPageClick);
    connect(m.PlotSave, &QAction::triggered, this, &TPlotForm::PlotSaveClick);
    connect(&m, &TPlotMenu::CurveItemTriggered, this,
            [this](QAction* item) { ToggleCurve(item->data().toInt()); });
    PlotMenuClick();
}

// Legend row r and curve item r show the r-th active curve and hold its
// index; rows and items beyond the active curves go.
void TPlotForm::FillCurveRows() {
    int row = 0;
    for (int i = 0; i < Data.LineCount(); ++i) {
        const TLine& line = Data.Lines(i);
        if (!line.Active)
            continue;
        QListWidgetItem* item = row < Legend->count() ? Legend->item(row) : nullptr;
        if (!item)
            item = new QListWidgetItem(Legend);
        item->setText(line.LineName());
        item->setData(TPlotLegendDelegate::kCurveRole, i);
        PlotMenu->SetCurveItem(row, line.LineName(), i, line.Visible);
        ++row;
    }
    while (Legend->count() > row)
        delete Legend->takeItem(Legend->count() - 1);
    PlotMenu->TruncateCurveItems(row);
}

void TPlotForm::SetupLegend(int fontSize) {
    const int points = fontSize * Data.LegendFont / 10;
    Legend->setFont(LegendListFont(points));
    static_cast<TPlotLegendDelegate*>(Legend->itemDelegate())
        ->SetItemHeight(LegendItemHeight(points));
    fLegendColumnWidth = LegendListRows(Data, points, logicalDpiX(), kLegendStartWidth).Width;
    Legend->doItemsLayout();
    Legend->resize(fLegendColumnWidth, Legend->height());
}

// After the rows changed: as high as the rows, and wider when a row needs
// it, never narrower.
void TPlotForm::GrowLegend() {
    FormResize(this);
    RepaintWithLegend();
}

void TPlotForm::FormResize(QObject* sender) {
    DrawWindow =
        ScreenLayout(Data, {0, 0, width(), height()}, QPoint(logicalDpiX(), logicalDpiY()), true);
    if (Legend->isVisibleTo(this))
        PlaceLegendList(sender && LegendMoved());
    DrawWindow.MessedUp = false;
    DrawWindow.PrintLegend = false;
    update();
}

// A legend the user moved stays at its place (in columns when taller than
// the window); otherwise it goes where no curve passes under it, or right
// of the graph, which narrows for it.
void TPlotForm::PlaceLegendList(bool keepPlace) {
    const int points = Data.SizeFont * Data.LegendFont / 10;
    TLegendRows rows = LegendListRows(Data, points, logicalDpiX(), fLegendColumnWidth);
    fLegendColumnWidth = rows.Width;
    // Room for the list's frame as the style draws it and the pixel the
    // list keeps below its last row, so that no row is cut or wrapped.
    rows.Frame = std::max(rows.Frame, 2 * Legend->frameWidth() + 1);
    if (keepPlace) {
        ShowLegendSpot(LegendAt(Legend->pos(), rows, DrawWindow.Bounds), rows);
        return;
    }
    const TLegendSpot spot = PlaceLegend(DrawWindow, CurvePixels(DrawWindow, Data, LogicBounds),
                                         rows, logicalDpiX() / 16);
    fLegendPlacedAt = spot.Box.topLeft();
    ShowLegendSpot(spot, rows);
}

bool TPlotForm::LegendMoved() const {
    return Legend->pos() != fLegendPlacedAt;
}

// A list of several columns lays its rows out top down in cells of an
// equal share of its width.
void TPlotForm::ShowLegendSpot(const TLegendSpot& spot, const TLegendRows& rows) {
    const bool columns = spot.Columns > 1;
    const int cell = (spot.Box.width() - 2 * Legend->frameWidth()) / spot.Columns;
    Legend->setWrapping(columns);
    Legend->setGridSize(columns ? QSize(cell, rows.RowHeight) : QSize());
    Legend->setGeometry(spot.Box);
    Legend->doItemsLayout();
}

// Right and bottom edges first, then left and top, so that a legend larger
// than the window keeps its top left corner in view.
void TPlotForm::KeepLegendInside() {
    QPoint at = Legend->pos();
    at.setX(std::min(at.x(), width() - Legend->width()));
    at.setY(std::min(at.y(), height() - Legend->height()));
    at.setX(std::max(at.x(), 0));
    at.setY(std::max(at.y(), 0));
    Legend->move(at);
}

void TPlotForm::RepaintWithLegend() {
    Legend->viewport()->update();
    update();
}

TLegendPlacement TPlotForm::LegendPlacement() const {
    return {Legend->pos(), size(), !LegendMoved()};
}

// The zoom rectangle is drawn inverting what lies under it, so that it
// shows on the white ground, the grid and the curves alike.
void TPlotForm::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    DrawPlot(canvas, DrawWindow, Data, LogicBounds, LegendPlacement());
    if (Zooming) {
        canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRect(ZoomOrigin, MovePoint).normalized());
    }
}

void TPlotForm::resizeEvent(QResizeEvent*) {
    FormResize(this);
}

// --- the mouse on the graph ---

void TPlotForm::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!InsideArea(DrawWindow.GraphArea, at))
        return;
    if (event->button() == Qt::LeftButton) {
        Zooming = true;
        ZoomOrigin = MovePoint = at;
    } else if (event->button() == Qt::RightButton) {
        LogicBounds = ZoomOut(DrawWindow, LogicBounds, MaxLogicBounds, Data.XOnTop, at);
        FormResize(this);
    }
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    ShowCoordinates(at);
    if (Zooming) {
        MovePoint = ClampToArea(DrawWindow.GraphArea, at);
        update();
    }
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!Zooming || event->button() != Qt::LeftButton)
        return;
    Zooming = false;
    if (const auto zoomed = ZoomIn(DrawWindow, LogicBounds, MaxLogicBounds, Data.XOnTop, ZoomOrigin,
                                   event->position().toPoint()))
        LogicBounds = *zoomed;
    FormResize(this);
}

void TPlotForm::ShowCoordinates(QPoint pixel) {
    const TFloatPoint p =
        ToLogic(DrawWindow, LogicBounds, Data.XOnTop, ClampToArea(DrawWindow.GraphArea, pixel));
    setWindowTitle(Data.Caption + " X: " + formatGeneral(p.x, kReadoutDigits) +
                   " Y: " + formatGeneral(p.y, kReadoutDigits));
}

// --- the mouse on the legend ---

bool TPlotForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Legend->viewport() && LegendMouse(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The legend follows the point where it was grabbed, inside the window; a
// double click on a row shows or hides the row's curve.
bool TPlotForm::LegendMouse(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        DragLegend = true;
        DragPoint =
            Legend->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove:
        if (DragLegend) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            Legend->move(mapFromGlobal(at) - DragPoint);
            KeepLegendInside();
        }
        return true;
    case QEvent::MouseButtonRelease:
        DragLegend = false;
        return true;
    case QEvent::MouseButtonDblClick: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (const QListWidgetItem* row = Legend->itemAt(at))
            ToggleCurve(row->data(TPlotLegendDelegate::kCurveRole).toInt());
        return true;
    }
    default:
        return false;
    }
}

void TPlotForm::ToggleCurve(int curve) {
    if (curve < 0 || curve >= Data.LineCount())
        return;
    TLine& line = Data.Lines(curve);
    line.Visible = !line.Visible;
    PlotMenuClick();
    RepaintWithLegend();
}

// --- the Plot menu ---

void TPlotForm::PlotMenuClick() {
    TPlotMenu& m = *PlotMenu;
    m.PlotLegend->setChecked(Data.ShowLegend);
    m.PlotSoilLayer->setChecked(Data.ShowLayers);
    m.PlotSoilLayer->setVisible(Data.LayerLineCount() > 0);
    m.FontSize->menuAction()->setVisible(Data.ShowFontWidth);
    m.LineWidth->menuAction()->setVisible(Data.ShowFontWidth);
    for (QAction* item : m.CurveItems()) {
        const int curve = item->data().toInt();
        item->setChecked(curve >= 0 && curve < Data.LineCount() && Data.Lines(curve).Visible);
    }
}

void TPlotForm::PlotMarkersClick() {
    for (QAction* item : PlotMenu->MarkItems)
        item->setChecked(item->data().toInt() == Data.Markers);
}

void TPlotForm::PlotLegendClick() {
    Data.ShowLegend = !Data.ShowLegend;
    Legend->setVisible(Data.ShowLegend);
    PlotMenu->PlotLegend->setChecked(Data.ShowLegend);
    FormResize(this);
}

void TPlotForm::PlotSoilLayerClick() {
    Data.ShowLayers = !Data.ShowLayers;
    PlotMenu->PlotSoilLayer->setChecked(Data.ShowLayers);
    FormResize(nullptr);
}

void TPlotForm::MarkClick(int markers) {
    Data.Markers = markers;
    update();
}

void TPlotForm::SizeClick(int sizeFont) {
    Data.SizeFont = sizeFont;
    SetupLegend(sizeFont);
    FormResize(nullptr);
}

void TPlotForm::WidthClick(int widthLine) {
    Data.WidthLine = widthLine;
    update();
}

// The title is taken over however the dialog closes; the legend keeps its
// place.
void TPlotForm::PlotCaptionClick() {
    TfrmGraphCaption dialog(this);
    dialog.edtCaption->setText(Data.UserCaption);
    (Data.UserCaptionOnTop ? dialog.rbTop : dialog.rbBottom)->setChecked(true);
    PlotDialogs().ExecDialog(dialog);
    Data.UserCaption = dialog.edtCaption->text();
    Data.UserCaptionOnTop = dialog.rbTop->isChecked();
    FormResize(this);
}

// Every curve, active or not, may be renamed; an inactive one shows its
// new name once activated.
void TPlotForm::mLineNameClick() {
    QStringList names;
    for (int i = 0; i < Data.LineCount(); ++i)
        names << Data.Lines(i).LineName();
    TfrmLineNames dialog(names, this);
    if (PlotDialogs().ExecDialog(dialog) != QDialog::Accepted)
        return;
    names = dialog.Names();
    for (int i = 0; i < Data.LineCount() && i < names.size(); ++i)
        Data.Lines(i).fValueS = names[i];
    FillCurveRows();
    GrowLegend();
}

void TPlotForm::ActiveGraphsClick() {
    QStringList names;
    QStringList flags;
    for (int i = 0; i < Data.LineCount(); ++i) {
        names << Data.Lines(i).LineName();
        flags << (Data.Lines(i).Active ? TfrmActiveLines::kActive : TfrmActiveLines::kInactive);
    }
    TfrmActiveLines dialog(names, flags, this);
    if (PlotDialogs().ExecDialog(dialog) != QDialog::Accepted)
        return;
    flags = dialog.Flags();
    for (int i = 0; i < Data.LineCount() && i < flags.size(); ++i)
        Data.Lines(i).Active = flags[i] == TfrmActiveLines::kActive;
    FillCurveRows();
    GrowLegend();
}

// --- printing and saving ---

QPrinter& TPlotForm::Printer() {
    if (!fPrinter)
        fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetPrinterMargins(*fPrinter, PageMargins);
    return *fPrinter;
}

void TPlotForm::PlotPrintClick() {
    QPrinter& printer = Printer();
    if (PlotDialogs().ExecPrintDialog(printer, this)) {
        PageMargins = PrinterMargins(printer);
        if (!PrintPlot(printer, Data, LogicBounds, PageMargins, LegendPlacement()))
            showMessage(this, TMessageKind::Error, QStringLiteral("Information"),
                        QStringLiteral("The graph could not be printed."));
    }
    update();
}

void TPlotForm::PlotPageClick() {
    QPrinter& printer = Printer();
    if (PlotDialogs().ExecPageSetupDialog(printer, this))
        PageMargins = PrinterMargins(printer);
}

void TPlotForm::PlotSaveClick() {
    const QString file = PlotDialogs().GetSaveImageName(this);
    if (file.isEmpty())
        return;
    TdlgFormat dialog(this);
    if (PlotDialogs().ExecDialog(dialog) != QDialog::Accepted)
        return;
    const QImage image = PlotImage(Data, LogicBounds, dialog.ImagePixels(), dialog.PixelsPerInch(),
                                   QPoint(logicalDpiX(), logicalDpiY()), LegendPlacement());
    if (image.isNull()) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Information"), kNotEnoughMemory);
        return;
    }
    // A name without an extension is written as a bitmap.
    const char* format = QFileInfo(file).suffix().isEmpty() ? "BMP" : nullptr;
    if (const auto failure = SaveImageFile(image, file, format))
        showMessage(this, TMessageKind::Error, QStringLiteral("Information"),
                    QStringLiteral("The graph could not be saved to %1: %2.").arg(file, *failure));
}
