// The rows of a graph's legend list: each curve's name in its colour from
// PlotColors, followed by " *" while the curve is visible.
#pragma once

#include <QStyledItemDelegate>

class TGraphPlot;

class TPlotLegendDelegate : public QStyledItemDelegate {
public:
    // The role of a row that holds its curve's index in the graph.
    static constexpr int kCurveRole = Qt::UserRole;

    TPlotLegendDelegate(const TGraphPlot& plot, int itemHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetItemHeight(int height) { fItemHeight = height; }

private:
    const TGraphPlot& fPlot;
    int fItemHeight;
};
