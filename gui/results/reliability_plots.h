// The graphs of a reliability campaign as plot models, drawn by the one
// drawing routine of every graph: the cumulative distribution of QU over
// the realisations with the load marked, and the tornado chart of the
// sensitivity of QU to each variable (one bar per variable from QU at its
// 10 % value to QU at its 90 % value, largest effect on top).
#pragma once

#include "graph_plot.h"

#include "result_table.h"

#include <QString>
#include <QStringList>

// Fills an empty plot model.
void BuildCapacityDistributionPlot(const qarvo::reliability::ResultTable& table, TGraphPlot& plot);
void BuildTornadoPlot(const qarvo::reliability::ResultTable& table, TGraphPlot& plot);

// Writes both graphs as OUT-distribution.png and OUT-tornado.png (or .svg
// with `format` "svg"); the paths written, or `error` naming the file that
// could not be. A campaign without variables has no tornado chart.
QStringList WriteReliabilityPlots(const qarvo::reliability::ResultTable& table, const QString& out,
                                  const QString& format, QString& error);
