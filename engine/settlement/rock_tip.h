// Load-settlement of a shaft whose tip stands in strong rock (types 4 and
// 7: the rock socket method), decomposed rock (type 5: the cohesionless
// intermediate-geomaterial method) or weak rock (type 6: the cohesive
// intermediate-geomaterial method). One analysis per case replaces the
// three load-transfer passes of a tip in soil.
#pragma once

#include "capacity/case_result.h"
#include "capacity/capacity_warnings.h"
#include "input/project.h"
#include "settlement/settlement_output.h"

#include <vector>

namespace qarvo::settlement {

// True for a tip layer type that takes a rock-tip method (4, 5, 6, 7).
bool isRockTip(int tipType);

// The method of the case's tip layer: the fifteen rows in the report's
// units (top load, top movement, tip load, tip movement), fifteen zero rows
// when the method gives no curve, and its warnings, each once in the order
// met.
struct RockTipAnalysis {
    bool hasCurve = false;
    std::vector<LoadSettlementOutput> rows;
    capacity::Warnings warnings;
};

RockTipAnalysis analyseRockTip(const capacity::CaseResult& result, const input::Project& project);

} // namespace qarvo::settlement
