// TPlotForm: the window of one graph, a child window of the main window
// that opens maximized. It draws its graph with DrawPlot on every paint and
// shows the legend as a list of the active curves that the user can move.
// Each graph has at most one window; the graph frees it when it goes, and
// the window frees itself when closed.
//
// Its commands: the Plot menu (which the main window shows in its menu bar
// while this window is active), the mouse (coordinate read-out in the
// caption, zoom rectangle, right-click zoom out, moving the legend and
// double-clicking a legend row to show or hide its curve), the dialogs for
// the graph title, the curve names and the active curves, printing and
// saving the graph as an image.
#pragma once

#include "draw_area.h"
#include "draw_plot.h"
#include "legend_placement.h"
#include "plot_page.h"
#include "plot_scale.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class QListWidget;
class QMdiArea;
class QPrinter;
class TGraphPlot;
class TPlotMenu;

class TPlotForm : public QWidget {
    Q_OBJECT

public:
    // Opens the graph's window in `mdiArea`, or brings its open window to
    // the front (restoring it when minimized). A graph without a view (an
    // axis without a usable range) opens no window: null is returned.
    static TPlotForm* Show(TGraphPlot& plot, QMdiArea& mdiArea);
    ~TPlotForm() override;

    TGraphPlot& Data;
    TFloatRect LogicBounds;    // the view shown now
    TFloatRect MaxLogicBounds; // the full view, computed when the window opened
    TDrawArea DrawWindow;      // the geometry of the current drawing
    QListWidget* Legend;
    TPlotMenu* PlotMenu;
    TPageMargins PageMargins; // of the page setup, thousandths of an inch

    // Sizes the legend list for text size `fontSize` (tenths of the base).
    void SetupLegend(int fontSize);
    // Lays the window out for the screen and places the legend among the
    // curves (or right of the graph when no place among them is free); a
    // legend the user moved stays where it is, unless there is no sender.
    void FormResize(QObject* sender);

    // The Plot menu's commands.
    void PlotMenuClick();
    void PlotMarkersClick();
    void PlotLegendClick();
    void PlotSoilLayerClick();
    void MarkClick(int markers);
    void SizeClick(int sizeFont);
    void WidthClick(int widthLine);
    void PlotCaptionClick();
    void mLineNameClick();
    void ActiveGraphsClick();
    void PlotPrintClick();
    void PlotPageClick();
    void PlotSaveClick();
    // Shows or hides the curve `curve` and repaints window and legend.
    void ToggleCurve(int curve);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPlotForm(TGraphPlot& plot, const TFloatRect& bounds);
    void ConnectPlotMenu();
    void FillCurveRows();
    void GrowLegend();
    void PlaceLegendList(bool keepPlace);
    // The legend stands elsewhere than where it was last placed among the
    // curves: the user moved it.
    bool LegendMoved() const;
    void ShowLegendSpot(const TLegendSpot& spot, const TLegendRows& rows);
    void KeepLegendInside();
    void RepaintWithLegend();
    TLegendPlacement LegendPlacement() const;
    bool LegendMouse(QEvent* event);
    void ShowCoordinates(QPoint pixel);
    // The page setup's printer, created when first needed, with the margins.
    QPrinter& Printer();

    // Where the legend was last placed among the curves.
    QPoint fLegendPlacedAt;
    // One column of the legend list: it grows to fit its rows, never shrinks.
    int fLegendColumnWidth = 0;
    // Interaction: a zoom rectangle being dragged from ZoomOrigin to
    // MovePoint; the legend being dragged by the point DragPoint of it.
    bool Zooming = false;
    QPoint ZoomOrigin;
    QPoint MovePoint;
    bool DragLegend = false;
    QPoint DragPoint;
    // The page setup's paper and printer, kept while the window is open.
    std::unique_ptr<QPrinter> fPrinter;
};
