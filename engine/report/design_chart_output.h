// The design-chart pass of each shaft: its solves listed in CHART.DAT and
// "RESULT FOR DEFINED SETTLEMENTS" in the report. The design charts as the
// run leaves them after its last case: the report section "DESIGN CHART
// CURVES" (per settlement, the top load of every
// diameter against the shaft length, in groups of seven diameters) and the
// design-chart block of the plot data file.
#pragma once

#include "output/output_file.h"
#include "input/project_input.h"
#include "report/finite_guard.h"
#include "report/settlement_results.h"

namespace qarvo::report {

inline constexpr int kChartDiametersPerGroup = 7;

void writeChartPass(output::OutputFile& report, output::OutputFile& chart, const ChartPass& pass,
                    input::UnitSystem units);

void writeDesignChartCurves(output::OutputFile& report, const DesignChartTable& table,
                            input::UnitSystem units);

// Head NSETT, NDIAM, NLEN; per settlement its value (in or m), per diameter
// its value (F10.4, in or m) and per length the length (in) and top load (lb).
void writeDesignChartBlock(output::OutputFile& plot, const DesignChartTable& table,
                           input::UnitSystem units, FiniteGuard& finite);

} // namespace qarvo::report
