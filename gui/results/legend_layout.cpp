/*
 * Measures a graph's legend list from its active curves. The width is the widest name with its "
 * *" mark plus a quarter inch of the device's pixels, never below the minimum. LegendListSize
 * stacks every row in one column above a 3-pixel frame.
 */
#include "legend_layout.h"

#include "graph_plot.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int kFrameHeight = 3;

} // namespace

QFont LegendListFont(int points) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSize(std::max(1, points));
    return font;
}

int LegendItemHeight(int points) {
    // Integer division: 11 points gives rows 16 pixels apart.
    return 3 * points / 2;
}

TLegendRows LegendListRows(const TGraphPlot& plot, int points, int pixelsPerInch,
                           int minimumWidth) {
    const QFontMetrics metrics(LegendListFont(points));
    int rows = 0;
    int width = minimumWidth;
    for (int i = 0; i < plot.LineCount(); ++i)
        if (plot.Lines(i).Active) {
            ++rows;
            width = std::max(width, metrics.horizontalAdvance(plot.Lines(i).LineName() + " *") +
                                        pixelsPerInch / 4);
        }
    return {rows, LegendItemHeight(points), width, kFrameHeight};
}

QSize LegendListSize(const TLegendRows& rows) {
    return {rows.Width, rows.Count * rows.RowHeight + rows.Frame};
}
