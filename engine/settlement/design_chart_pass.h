// The design-chart pass of a shaft, run after its trend pass when the
// project asks for design charts: solves the shaft for the tip movement of
// every chart settlement and keeps, for each, the top segment (whose
// midpoint load is the chart load) and the point of the load-settlement
// curve it gives.
#pragma once

#include "capacity/case_result.h"
#include "input/project_input.h"
#include "settlement/design_chart.h"
#include "settlement/load_settlement.h"

#include <optional>
#include <vector>

namespace qarvo::settlement {

struct ChartSolve {
    double tipMovement_in = 0.0;
    std::optional<SegmentSolution> topSegment;  // none when the shaft has no segments
    LoadSettlementResult defined;
};

struct ChartPass {
    int diameterIndex = 0;
    int lengthIndex = 0;
    int segmentCount = 0;
    double D_in = 0.0;
    double Db_in = 0.0;
    double L_in = 0.0;
    std::vector<ChartSolve> solves;  // one per chart settlement, in order
};

// None when the trend pass has no load-settlement rows: the shaft's chart
// loads stay 0. `settlements` are in the project's output units (in or m).
std::optional<ChartPass> runChartPass(const capacity::CaseResult& shaft,
                                      const LoadSettlementPass& trend,
                                      const std::vector<double>& settlements,
                                      input::UnitSystem units);

// Puts the chart loads of one shaft into the run's table.
void recordChartLoads(const ChartPass& pass, DesignChartTable& table);

} // namespace qarvo::settlement
