// The load-settlement results in the units of the report and the plot data
// file: loads in tons and movements in inches in an English project, kN and
// metres in an SI project; the load distribution along the shaft in the
// units of its file (depth in ft or m, load in tons or kN, movement in
// inches in both systems); and the t-z and Q-w curves in the units of the
// curve files and listings (depth in ft or m, unit load transfer in psi or
// kPa, movement in in or m, tip load in tons or kN).
#pragma once

#include "input/project_input.h"
#include "settlement/load_settlement.h"

#include <vector>

namespace qarvo::settlement {

struct LoadSettlementOutput {
    double topLoad = 0.0;     // tons or kN
    double topMovement = 0.0; // in or m
    double tipLoad = 0.0;
    double tipMovement = 0.0;
};

LoadSettlementOutput inOutputUnits(const LoadSettlementResult& row, input::UnitSystem units);
std::vector<LoadSettlementOutput> inOutputUnits(const std::vector<LoadSettlementResult>& rows,
                                                input::UnitSystem units);

// One point of the load distribution: a segment's midpoint.
struct LoadDistributionPoint {
    double depth = 0.0; // ft or m
    double load = 0.0;  // tons or kN
    double movement_in = 0.0;
};

LoadDistributionPoint loadDistributionPoint(const SegmentSolution& segment,
                                            input::UnitSystem units);

bool isSI(input::UnitSystem units);

// A shaft length or diameter of the capacity computation in ft or m.
double outputLength(double length_ft, input::UnitSystem units);

// One t-z curve in the units of the curve files.
struct OutputTzCurve {
    int id = 0;
    double depth = 0.0; // ft or m
    CurvePoints t{};    // psi or kPa
    CurvePoints z{};    // in or m
};

OutputTzCurve outputTzCurve(const LoadTransferCurve& curve, input::UnitSystem units);

// The Q-w curve in the units of the curve files.
struct OutputTipCurve {
    CurvePoints Q{}; // tons or kN
    CurvePoints w{}; // in or m
};

OutputTipCurve outputTipCurve(const TipCurve& curve, input::UnitSystem units);

} // namespace qarvo::settlement
