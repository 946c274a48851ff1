// The design-chart pass of a shaft, run after its trend pass when the
// project asks for design charts: solves the shaft for the tip movement of
// every chart settlement, keeps the chart loads, lists every solve in
// CHART.DAT and writes "RESULT FOR DEFINED SETTLEMENTS" to the report.
#pragma once

#include "capacity/case_result.h"
#include "entry/run_context.h"
#include "input/project_input.h"
#include "settlement/design_chart.h"
#include "settlement/load_settlement.h"

namespace qarvo::settlement {

// A trend pass without load-settlement rows leaves the shaft's chart loads at 0.
void runChartPass(const capacity::CaseResult& shaft, const LoadSettlementPass& trend,
                  DesignChartTable& table, input::UnitSystem units, entry::RunContext& run);

} // namespace qarvo::settlement
