// The frame the three rock-tip methods share: the report's heading and
// table, the conversion of the points to the report's units, the note on
// type-4 rock, and the guards. Every point is converted, whatever its
// movement, so that no load of an SI report stays in tons. A method that
// gives no curve, or a curve with a value that is not a finite number,
// leaves fifteen zero points and its warnings in both the run notes and the
// report; other warnings go to the run notes only, each once.
#include "settlement/rock_tip.h"

#include "format/fixed_format.h"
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

using format::blanks;
using format::expField;

// The note after the table of a shaft tipped in type-4 rock, which carries
// either side resistance or end bearing (capacity/strong_rock.h).
constexpr std::array<const char*, 5> kStrongRockNote{
    "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)",
    "IS DESIGNED ON SIDE RESISTANCE ONLY AND CARRIES NO END BEARING;",
    "STRONGER ROCK IS DESIGNED ON END BEARING ONLY AND CARRIES NO",
    "SIDE RESISTANCE IN COMPRESSION. SOIL TYPE 7 DESCRIBES A ROCK",
    "SOCKET THAT CARRIES BOTH SIDE RESISTANCE AND END BEARING.",
};

void writeHeading(output::OutputFile& report) {
    report.emptyLines(2);
    report.line(blanks(15) + "       LOAD SETTLEMENT RELATIONSHIP      ");
    report.line(blanks(15) + std::string(42, '-') + blanks(3));
}

void writeTable(output::OutputFile& report, input::UnitSystem units,
                const std::vector<LoadSettlementOutput>& rows) {
    report.line();
    if (isSI(units)) {
        report.line(blanks(22) + "TOP  LOAD     TOP MOVEMENT        ");
        report.line(blanks(22) + "   kN              M             ");
    } else {
        report.line(blanks(22) + "TOP  LOAD     TOP MOVEMENT     ");
        report.line(blanks(22) + "   TONS             IN.       ");
    }
    for (const LoadSettlementOutput& row : rows)
        report.line(blanks(13) + expField(row.topLoad, 17, 4) + expField(row.topMovement, 17, 4));
}

void writeStrongRockNote(output::OutputFile& report) {
    report.line();
    for (const char* line : kStrongRockNote)
        report.line(blanks(5) + line);
}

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

// Each warning once, in the order met; also to the report when the case
// has no curve, so that its table of zeros is explained where it stands.
void writeWarnings(entry::RunContext& run, const Warnings& warnings, bool toReport) {
    std::set<std::string> written;
    for (const std::string& w : warnings) {
        if (!written.insert(w).second)
            continue;
        const std::string line = blanks(5) + "WARNING: " + w;
        if (toReport)
            run.noteAndReport(line);
        else
            run.notes.line(line);
    }
}

} // namespace

bool isRockTip(int tipType) {
    return tipType >= input::kStrongRock && tipType <= input::kStrongRockSideAndBase;
}

std::vector<LoadSettlementOutput> analyseRockTip(const capacity::CaseResult& result,
                                                 const input::Project& project,
                                                 entry::RunContext& run) {
    writeHeading(run.report);
    Warnings warnings;
    RockTipCurve rows{};
    const bool hasCurve = finalCurve(methodCurve(result, project, warnings), warnings, rows);
    writeWarnings(run, warnings, !hasCurve);

    std::vector<LoadSettlementOutput> output;
    for (const RockTipRow& row : rows)
        output.push_back(inReportUnits(row, project.units));
    writeTable(run.report, project.units, output);
    if (result.tipType == input::kStrongRock)
        writeStrongRockNote(run.report);
    return output;
}

} // namespace qarvo::settlement
