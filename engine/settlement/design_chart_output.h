// The design charts as the run leaves them after its last case: the report
// section "DESIGN CHART CURVES" (per settlement, the top load of every
// diameter against the shaft length, in groups of seven diameters) and the
// design-chart block of the plot data file.
#pragma once

#include "output/output_file.h"
#include "input/project_input.h"
#include "settlement/design_chart.h"
#include "settlement/finite_guard.h"

namespace qarvo::settlement {

inline constexpr int kChartDiametersPerGroup = 7;

void writeDesignChartCurves(output::OutputFile& report, const DesignChartTable& table,
                            input::UnitSystem units);

// Head NSETT, NDIAM, NLEN; per settlement its value (in or m), per diameter
// its value (F10.4, in or m) and per length the length (in) and top load (lb).
void writeDesignChartBlock(output::OutputFile& plot, const DesignChartTable& table,
                           input::UnitSystem units, FiniteGuard& finite);

} // namespace qarvo::settlement
