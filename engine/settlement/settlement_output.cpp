#include "settlement/settlement_output.h"

#include "settlement/settlement_units.h"

namespace qarvo::settlement {

namespace {

bool isSI(input::UnitSystem units) {
    return units == input::UnitSystem::SI;
}

double outputLoad(double load_lb, input::UnitSystem units) {
    return isSI(units) ? load_lb * kKNPerPound : load_lb / kPoundsPerTon;
}

double outputMovement(double movement_in, input::UnitSystem units) {
    return isSI(units) ? movement_in / kInchesPerMetre : movement_in;
}

} // namespace

LoadSettlementOutput inOutputUnits(const LoadSettlementResult& row, input::UnitSystem units) {
    return {outputLoad(row.topLoad_lb, units), outputMovement(row.topMovement_in, units),
            outputLoad(row.tipLoad_lb, units), outputMovement(row.tipMovement_in, units)};
}

LoadDistributionPoint loadDistributionPoint(const SegmentSolution& segment,
                                            input::UnitSystem units) {
    if (isSI(units))
        return {segment.midDepth_in * kMetresPerInch, segment.midLoad_lb / kPoundsPerKN,
                segment.midMovement_in};
    return {segment.midDepth_in / kInchesPerFoot, segment.midLoad_lb / kPoundsPerTon,
            segment.midMovement_in};
}

} // namespace qarvo::settlement
