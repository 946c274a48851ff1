// The load-settlement results in the units of the report and the plot data
// file: loads in tons and movements in inches in an English project, kN and
// metres in an SI project; and the load distribution along the shaft in the
// units of its file (depth in ft or m, load in tons or kN, movement in
// inches in both systems).
#pragma once

#include "input/project_input.h"
#include "settlement/load_settlement.h"

namespace qarvo::settlement {

struct LoadSettlementOutput {
    double topLoad = 0.0;     // tons or kN
    double topMovement = 0.0; // in or m
    double tipLoad = 0.0;
    double tipMovement = 0.0;
};

LoadSettlementOutput inOutputUnits(const LoadSettlementResult& row, input::UnitSystem units);

// One point of the load distribution: a segment's midpoint.
struct LoadDistributionPoint {
    double depth = 0.0; // ft or m
    double load = 0.0;  // tons or kN
    double movement_in = 0.0;
};

LoadDistributionPoint loadDistributionPoint(const SegmentSolution& segment,
                                            input::UnitSystem units);

} // namespace qarvo::settlement
