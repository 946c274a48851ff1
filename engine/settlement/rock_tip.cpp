// The frame the three rock-tip methods share: the choice of method, the
// conversion of the points to the report's units and the guards. Every
// point is converted, whatever its movement, so that no load of an SI
// report stays in tons. A method that gives no curve, or a curve with a
// value that is not a finite number, leaves fifteen zero points.
#include "settlement/rock_tip.h"

#include "input/soil_type.h"
#include "input/unit_conversion.h"
#include "settlement/cohesionless_geomaterial.h"
#include "settlement/cohesive_geomaterial.h"
#include "settlement/rock_socket.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

namespace qarvo::settlement {

namespace {

// Loads in tons or kN, movements in inches or metres.
double reportLoad(double load_tons, input::UnitSystem units) {
    return isSI(units) ? pounds(load_tons) * kKNPerPound : load_tons;
}
double reportMovement(double movement_ft, input::UnitSystem units) {
    return isSI(units) ? movement_ft / input::kFeetPerMetre : inches(movement_ft);
}

LoadSettlementOutput inReportUnits(const RockTipRow& row, input::UnitSystem units) {
    return {reportLoad(row.topLoad_tons, units), reportMovement(row.topMovement_ft, units),
            reportLoad(row.tipLoad_tons, units), reportMovement(row.tipMovement_ft, units)};
}

bool isFinite(const RockTipRow& row) {
    return std::isfinite(row.topLoad_tons) && std::isfinite(row.topMovement_ft) &&
           std::isfinite(row.tipLoad_tons) && std::isfinite(row.tipMovement_ft);
}

bool caseAllowsCurve(const capacity::CaseResult& shaftCase, const input::Project& project,
                     Warnings& warnings) {
    const std::size_t before = warnings.size();
    if (!isRockTip(shaftCase.tipType) || shaftCase.tipLayer < 0 ||
        static_cast<std::size_t>(shaftCase.tipLayer) >= project.layers.size() ||
        shaftCase.shaftLayers.size() != static_cast<std::size_t>(shaftCase.tipLayer) + 1)
        capacity::warnValue(warnings, "tip layer type", shaftCase.tipType, "",
                            "has no rock-tip method or no layer of the profile: no curve");
    if (!(project.shaft.EPILE_tsf > 0.0))
        capacity::warnValue(warnings, "concrete modulus Ec", project.shaft.EPILE_tsf, "tsf",
                            kNoRockTipCurve);
    return warnings.size() == before;
}

OptionalRockTipCurve methodCurve(const capacity::CaseResult& shaftCase,
                                 const input::Project& project, Warnings& warnings) {
    if (!caseAllowsCurve(shaftCase, project, warnings))
        return std::nullopt;
    switch (shaftCase.tipType) {
    case input::kDecomposedRock:
        return cohesionlessGeomaterialCurve(cohesionlessGeomaterial(shaftCase, project, warnings),
                                            warnings);
    case input::kWeakRock:
        return cohesiveGeomaterialCurve(cohesiveGeomaterial(shaftCase, project, warnings),
                                        warnings);
    default:
        return rockSocketCurve(rockSocketShaft(shaftCase, project, warnings), warnings);
    }
}

// The method's curve, or 15 zero points when it gives none or a value that
// is not a finite number; true when the curve is the method's.
bool finalCurve(const OptionalRockTipCurve& curve, Warnings& warnings, RockTipCurve& rows) {
    rows = {};
    if (!curve)
        return false;
    if (!std::all_of(curve->begin(), curve->end(), isFinite)) {
        warnings.push_back("the load-settlement method of the tip layer gives values that are "
                           "not finite numbers: no curve; check the concrete modulus, the rock "
                           "moduli and the socket dimensions");
        return false;
    }
    rows = *curve;
    return true;
}

// Each warning once, in the order met.
Warnings withoutRepeats(const Warnings& warnings) {
    std::set<std::string> met;
    Warnings once;
    for (const std::string& w : warnings)
        if (met.insert(w).second)
            once.push_back(w);
    return once;
}

} // namespace

bool isRockTip(int tipType) {
    return tipType >= input::kStrongRock && tipType <= input::kStrongRockSideAndBase;
}

RockTipAnalysis analyseRockTip(const capacity::CaseResult& result, const input::Project& project) {
    Warnings warnings;
    RockTipCurve rows{};
    RockTipAnalysis analysis;
    analysis.hasCurve = finalCurve(methodCurve(result, project, warnings), warnings, rows);
    analysis.warnings = withoutRepeats(warnings);
    for (const RockTipRow& row : rows)
        analysis.rows.push_back(inReportUnits(row, project.units));
    return analysis;
}

} // namespace qarvo::settlement
