// TPlotForm: the window of one graph, a child window of the main window
// that opens maximized. It draws its graph with DrawPlot on every paint and
// shows the legend as a list of the active curves that the user can move.
// Each graph has at most one window; the graph frees it when it goes, and
// the window frees itself when closed.
#pragma once

#include "draw_area.h"
#include "draw_plot.h"
#include "plot_scale.h"

#include <QWidget>

class QListWidget;
class QMdiArea;
class TGraphPlot;

class TPlotForm : public QWidget {
    Q_OBJECT

public:
    // Opens the graph's window in `mdiArea`, or brings its open window to
    // the front (restoring it when minimized). A graph without a view (an
    // axis without a usable range) opens no window: null is returned.
    static TPlotForm* Show(TGraphPlot& plot, QMdiArea& mdiArea);

    TGraphPlot& Data;
    TFloatRect LogicBounds;    // the view shown now
    TFloatRect MaxLogicBounds; // the full view, computed when the window opened
    TDrawArea DrawWindow;      // the geometry of the current drawing
    QListWidget* Legend;

    // Sizes the legend list for text size `fontSize` (tenths of the base).
    void SetupLegend(int fontSize);
    // Lays the window out for the screen; without a sender the legend also
    // moves to the lower right corner of the graph area.
    void FormResize(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TPlotForm(TGraphPlot& plot, const TFloatRect& bounds);
    void FillLegend();
    void KeepLegendInside();
    bool fLegendPlaced = false;
};
