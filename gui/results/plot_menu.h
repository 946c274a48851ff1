// TPlotMenu: the Plot menu of a graph's window, which stands in the main
// window's menu bar while the graph's window is the active one. Its fixed
// items come first; from position 14 on, one checkable item per active
// curve, in curve order, whose data (its tag) is the curve's index in the
// graph. The legend's row r and curve item r always show the same curve.
// The items of the submenus carry the value they store in their data.
#pragma once

#include <QList>
#include <QMenu>

class QAction;

class TPlotMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int kFirstCurveItem = 14;

    explicit TPlotMenu(QWidget* parent);

    QAction* PlotLegend;
    QAction* PlotSoilLayer;
    QAction* ShowWallGeometry;
    QMenu* PlotMarkers;
    QMenu* FontSize;
    QMenu* LineWidth;
    QAction* PlotCaption;
    QAction* mLineName;
    QAction* ActiveGraphs;
    QAction* PlotPrint;
    QAction* PlotPage;
    QAction* PlotSave;
    QAction* N1;

    // The items of each submenu (separators excluded).
    QList<QAction*> MarkItems;
    QList<QAction*> SizeItems;
    QList<QAction*> WidthItems;

    QList<QAction*> CurveItems() const;
    // Curve item `row` showing curve `curve` named `name`; added when the
    // menu has fewer items.
    QAction* SetCurveItem(int row, const QString& name, int curve, bool visible);
    // Deletes the curve items from `rows` on.
    void TruncateCurveItems(int rows);

signals:
    // A curve item was clicked.
    void CurveItemTriggered(QAction* item);
};
