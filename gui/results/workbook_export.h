// Export of graphs to a spreadsheet workbook (.xlsx): an index sheet
// "Legend" that links to every graph, then for each graph a data sheet
// "Page_k" with the points of every curve and a chart sheet "Plot_k" that
// plots them as an x-y scatter chart.
#pragma once

#include "plot_models.h"

#include <QString>

#include <span>

class TGraphPlot;

// The graphs that can be exported, in the fixed order in which they are
// offered and written.
std::span<const TPlotModels::Id> ExportOrder();

// The letters of spreadsheet column `column` (from 1): A to Z, then AA to
// ZZ up to column 702; empty outside 1..702.
QString ColumnLetters(int column);

// A chart holds at most this many series; further curves go to the data
// sheet only.
constexpr int kMaxChartSeries = 255;

struct TWorkbookOutcome {
    bool Written = false;
    bool more255 = false; // some graph had more curves than its chart shows
    QString Error;        // why nothing was written
};

// Whether `plot` holds a point to chart: a chart needs at least one series.
bool Exportable(const TGraphPlot& plot);

// Writes one workbook with `graphs` in the given order to `file`. The
// workbook is assembled in a temporary file in the same folder, which
// replaces `file` only once it is complete, so a failed write leaves an
// earlier file as it was, and so does a graph that is not Exportable.
// Without `addMarkers` the curves are drawn without point markers.
TWorkbookOutcome WriteWorkbook(const QString& file, std::span<const TGraphPlot* const> graphs,
                               bool addMarkers);
