/*
 * Converts the solver's inch, pound and psi results into the units that are written:
 * load-settlement rows, load distribution points, and the t-z and Q-w curve points. Each public
 * function picks its factors through isSI. Only UnitSystem::SI gives metric output, and every
 * other value keeps English units. Curve arrays pass through the converted template, which applies
 * one lambda to each point.
 */
#include "settlement/settlement_output.h"

#include "input/unit_conversion.h"
#include "settlement/settlement_units.h"

#include <algorithm>

namespace qarvo::settlement {

namespace {

// Loads in lb become kN by multiplying by kKNPerPound, or tons by dividing by kPoundsPerTon.
double outputLoad(double load_lb, input::UnitSystem units) {
    return isSI(units) ? load_lb * kKNPerPound : load_lb / kPoundsPerTon;
}

// Movements are divided by kInchesPerMetre in SI; English output keeps inches unchanged.
double outputMovement(double movement_in, input::UnitSystem units) {
    return isSI(units) ? movement_in / kInchesPerMetre : movement_in;
}

// Depths and movements of the curve files: m by 0.0254 per inch.
double curveLength(double length_in, input::UnitSystem units) {
    return isSI(units) ? length_in * kMetresPerInch : length_in;
}

// Writes into a value-initialised array of the same CurvePoints type, so the output has exactly as
// many points as the input, converted one by one in order.
template <typename Conversion>
CurvePoints converted(const CurvePoints& values, Conversion conversion) {
    CurvePoints out{};
    std::transform(values.begin(), values.end(), out.begin(), conversion);
    return out;
}

} // namespace

// Any unit system other than SI is treated as English.
bool isSI(input::UnitSystem units) {
    return units == input::UnitSystem::SI;
}

// Takes feet, not inches, unlike the other conversions here.
double outputLength(double length_ft, input::UnitSystem units) {
    return isSI(units) ? length_ft / input::kFeetPerMetre : length_ft;
}

// The depth goes to metres through kMetresPerInch, or to feet through kInchesPerFoot; for example,
// 120 in becomes 10 ft.
OutputTzCurve outputTzCurve(const LoadTransferCurve& curve, input::UnitSystem units) {
    const double depth =
        isSI(units) ? curve.depth_in * kMetresPerInch : curve.depth_in / kInchesPerFoot;
    // A factor of 1 leaves English stresses in psi.
    const double stressFactor = isSI(units) ? kKPaPerPsiCurves : 1.0;
    return {curve.id, depth,
            converted(curve.t_psi, [stressFactor](double t) { return t * stressFactor; }),
            converted(curve.z_in, [units](double z) { return curveLength(z, units); })};
}

// Tip loads use the report's load conversion, while movements use the curve files' length factor.
OutputTipCurve outputTipCurve(const TipCurve& curve, input::UnitSystem units) {
    return {converted(curve.Q_lb, [units](double Q) { return outputLoad(Q, units); }),
            converted(curve.w_in, [units](double w) { return curveLength(w, units); })};
}

// The braces follow the field order of LoadSettlementOutput: top load, top movement, tip load, tip
// movement.
LoadSettlementOutput inOutputUnits(const LoadSettlementResult& row, input::UnitSystem units) {
    return {outputLoad(row.topLoad_lb, units), outputMovement(row.topMovement_in, units),
            outputLoad(row.tipLoad_lb, units), outputMovement(row.tipMovement_in, units)};
}

std::vector<LoadSettlementOutput> inOutputUnits(const std::vector<LoadSettlementResult>& rows,
                                                input::UnitSystem units) {
    // Rows keep their input order, and an empty input gives an empty result.
    std::vector<LoadSettlementOutput> out;
    for (const LoadSettlementResult& row : rows)
        out.push_back(inOutputUnits(row, units));
    return out;
}

// The movement stays in inches in both systems. The SI load divides by kPoundsPerKN rather than
// using outputLoad's kKNPerPound.
LoadDistributionPoint loadDistributionPoint(const SegmentSolution& segment,
                                            input::UnitSystem units) {
    if (isSI(units))
        return {segment.midDepth_in * kMetresPerInch, segment.midLoad_lb / kPoundsPerKN,
                segment.midMovement_in};
    return {segment.midDepth_in / kInchesPerFoot, segment.midLoad_lb / kPoundsPerTon,
            segment.midMovement_in};
}

} // namespace qarvo::settlement
