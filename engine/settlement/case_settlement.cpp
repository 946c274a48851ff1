/*
 * Works out what follows the capacity of one shaft case. A rock tip goes to the rock-tip analysis
 * alone. A soil tip first builds the additional t-z curves when it is case 1 and the project asks
 * for them, then runs the load-settlement passes in kCurveKinds order. A curve range error at
 * either stage becomes an error message and the case's result code, and ends the work for the
 * case.
 */
#include "settlement/case_settlement.h"

#include "capacity/capacity_profile.h"

#include <cmath>

namespace qarvo::settlement {

namespace {

// A range error always reaches the report; it reaches the run notes only when the error itself
// asks for that.
output::RunMessage errorMessage(const CurveRangeError& error) {
    output::RunMessage m = output::messageOfLines(output::MessageKind::Error, error.lines);
    m.toReport = true;
    m.toNotes = error.alsoToRunNotes;
    return m;
}

// Each warning becomes its own message; the flag only decides whether it also goes to the report.
void addWarnings(const capacity::Warnings& warnings, bool alsoToReport, std::vector<output::RunMessage>& messages) {
    for (const std::string& warning : warnings) {
        output::RunMessage m = output::warningMessage(warning);
        m.toReport = alsoToReport;
        messages.push_back(std::move(m));
    }
}

void settleSoilTip(const capacity::CaseResult& shaft, const input::Project& project, const SettlementPlan& plan,
                   CaseSettlement& out) {
    const PassBasis basis = passBasis(shaft);
    for (CurveKind kind : kCurveKinds) {
        const LoadSettlementSettings settings =
            passSettings(shaft, project, kind, plan.keepSolutions, plan.trendFactors);
        LoadSettlementPass pass = runLoadSettlementPass(shaft, basis, settings);
        addWarnings(pass.warnings, false, out.messages);
        const bool rangeError = pass.rangeError.has_value();
        if (rangeError) {
            out.messages.push_back(errorMessage(*pass.rangeError));
            out.code = pass.resultCode();
        } else if (kind == CurveKind::Trend && plan.chartSettlements) {
            // Only a trend pass that finished without a range error gets a chart pass.
            out.chartPass = runChartPass(shaft, pass, *plan.chartSettlements, project.units);
        }
        // The lookup table serves the solving only, and is the largest part
        // of a pass: a run of many cases holds many passes at once.
        pass.shaft.segmentTransfer = SegmentTransferTable();
        // The pass that hit the range error is still kept, so the list ends with it, and the
        // return below skips the remaining kinds.
        out.passes.push_back(std::move(pass));
        if (rangeError)
            return;
    }
}

} // namespace

double ignoredBottomAsWalked_ft(double length_ft, double BS_ft) {
    // The 0.001 lets a length stored just under a whole foot count as that foot: 29.9995 ft floors
    // to 30, while 30.6 ft also floors to 30.
    const int tip_ft = static_cast<int>(std::floor(length_ft + 0.001));
    return tip_ft - capacity::lastSideIncrement(tip_ft, BS_ft);
}

LoadSettlementSettings passSettings(const capacity::CaseResult& shaft, const input::Project& project,
                                    CurveKind kind, bool keepSolutions,
                                    const ResistanceFactors& trendFactors) {
    return {kind,
            project.units,
            project.shaft.EPILE,
            project.shaft.TOPLENG_ft,
            ignoredBottomAsWalked_ft(shaft.length_ft, project.shaft.BS_ft),
            keepSolutions,
            kind == CurveKind::Trend ? trendFactors : ResistanceFactors{}};
}

CaseSettlement caseSettlement(const capacity::CaseResult& shaft, const input::Project& project,
                              const SettlementPlan& plan) {
    CaseSettlement out;
    // A rock tip never gets the additional curves or the soil passes; its warnings go to the
    // report only when no curve came out.
    if (isRockTip(shaft.tipType)) {
        out.rockTip = analyseRockTip(shaft, project);
        addWarnings(out.rockTip->warnings, !out.rockTip->hasCurve, out.messages);
        return out;
    }
    // PrintTZCurves must be exactly 1; an error here stops the case before any pass runs.
    if (shaft.caseNumber == 1 && project.control.PrintTZCurves == 1) {
        out.additionalCurves = additionalTzCurves(shaft, project.tzDepths_ft);
        if (out.additionalCurves->error) {
            out.messages.push_back(errorMessage(*out.additionalCurves->error));
            out.code = out.additionalCurves->error->code;
            return out;
        }
    }
    settleSoilTip(shaft, project, plan, out);
    return out;
}

} // namespace qarvo::settlement
