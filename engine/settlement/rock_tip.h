// Load-settlement of a shaft whose tip stands in strong rock (types 4 and
// 7: the rock socket method), decomposed rock (type 5: the cohesionless
// intermediate-geomaterial method) or weak rock (type 6: the cohesive
// intermediate-geomaterial method). One analysis per case replaces the
// three load-transfer passes of a tip in soil.
#pragma once

#include "capacity/case_result.h"
#include "entry/run_context.h"
#include "input/project.h"
#include "settlement/settlement_output.h"

#include <vector>

namespace qarvo::settlement {

// True for a tip layer type that takes a rock-tip method (4, 5, 6, 7).
bool isRockTip(int tipType);

// Runs the method of the case's tip layer: writes its heading, the "LOAD
// SETTLEMENT RELATIONSHIP" table and, for a type-4 tip, the rock note to
// the report, and its warnings to the run notes; returns the fifteen rows in
// the report's units (top load, top movement, tip load, tip movement) for
// the plot data file.
std::vector<LoadSettlementOutput> analyseRockTip(const capacity::CaseResult& result, const input::Project& project,
                                                 entry::RunContext& run);

} // namespace qarvo::settlement
