/*
 * Paints each legend row as its text on white, in the colour of the row's position, with a star
 * added while the row's curve is visible.
 */
#include "plot_legend_delegate.h"

#include "graph_plot.h"
#include "plot_colors.h"

#include <QPainter>

namespace {

constexpr int kTextIndent = 4;

} // namespace

TPlotLegendDelegate::TPlotLegendDelegate(const TGraphPlot& plot, int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), fPlot(plot), fItemHeight(itemHeight) {}

void TPlotLegendDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const int curve = index.data(kCurveRole).toInt();
    // A curve index outside the graph counts as hidden, so such a row paints without the star
    // instead of reading a missing curve.
    const bool visible = curve >= 0 && curve < fPlot.LineCount() && fPlot.Lines(curve).Visible;
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    painter->setFont(option.font);
    // The colour follows the row, not the curve index.
    painter->setPen(PlotColor(index.row()));
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString() + (visible ? " *" : ""));
    painter->restore();
}

QSize TPlotLegendDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The width comes from the base delegate, and the height is fixed to fItemHeight, so every row
    // has the same height.
    return {QStyledItemDelegate::sizeHint(option, index).width(), fItemHeight};
}
