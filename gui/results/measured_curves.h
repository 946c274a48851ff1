// The load tests attached to a project, drawn beside the computed
// load-settlement curves: on "Axial Load vs Settlement", its upper and lower
// bounds and the combined graph of the three, in the graph window, in saved
// images, in the workbook export and in the calculation report alike.
#pragma once

#include "plot_models.h"

#include <QString>

#include <array>
#include <optional>

// The graphs that show load tests beside the computed curves.
constexpr std::array<TPlotModels::Id, 4> LoadSettlementPlots() {
    return {TPlotModels::pltAxial, TPlotModels::pltUpper, TPlotModels::pltLower, TPlotModels::pltCombinedSettle};
}

// Appends one curve per test kept beside the project (NAME.kv8m) to each
// load-settlement graph, named after the test and drawn with a marker at
// every point: the measured points of a static test, the equivalent
// top-down curve of a bidirectional one, in the graph's units (those of the
// project's unit system), with what a test's file leaves out taken from the
// project's shaft. A test without a curve is left out. The reason,
// positioned in the file, when the tests could not be read; the graphs
// then show none.
std::optional<QString> AddMeasuredCurves(TPlotModels& plots, const QString& projectFile);
