/*
 * Runs the settlement work that follows each shaft case of the capacity computation, and then the
 * design charts after the last case. The constructor writes the t-z listing head and, when IChart
 * is 1 or more, opens a design-chart table that later steps test before use. afterCase runs
 * followCase under a FiniteGuard and sends any guard warning, labelled with the case number, to
 * the run notes. followCase runs the rock-tip method or one soil-tip pass per kind in kCurveKinds,
 * then writes the case's plot block. analyseSoilTip keeps the last case and settings so that
 * writeLastWorkingListing can run that pass again once the run is over.
 */
#include "settlement/load_settlement_follow_up.h"

#include "capacity/capacity_driver.h"
#include "capacity/capacity_profile.h"
#include "format/fixed_format.h"
#include "settlement/additional_tz_curves.h"
#include "settlement/design_chart_output.h"
#include "settlement/design_chart_pass.h"
#include "settlement/load_settlement_table.h"
#include "settlement/rock_tip.h"
#include "settlement/settlement_units.h"
#include "settlement/working_listing.h"

#include <algorithm>
#include <cmath>

namespace qarvo::settlement {

using format::blanks;

namespace {

void writeAxialLoadHeading(output::OutputFile& report) {
    const std::string heading = "AXIAL LOAD VS SETTLEMENT CURVES";
    report.emptyLines(3);
    report.line(blanks(5) + heading);
    report.line(blanks(5) + std::string(heading.size(), '-'));
}

// Counts the cases that will write a plot block, in the same case order that followCase later
// advances plotBlocksWritten_; the notes that shaftCases fills are dropped here.
int plotBlocksOf(const input::Project& project) {
    std::vector<std::string> notes;
    const std::vector<capacity::ShaftCase> cases = capacity::shaftCases(project, notes);
    return static_cast<int>(
        std::count_if(cases.begin(), cases.end(), [&project](const capacity::ShaftCase& c) {
            return hasPlotBlock(project, c.lengthIndex);
        }));
}

} // namespace

double ignoredBottomAsWalked_ft(double length_ft, double BS_ft) {
    // Adding 0.001 ft before flooring lets a length stored just under a whole foot count as that
    // foot: 24.9999 ft becomes 25, while 24.6 ft stays 24.
    const int tip_ft = static_cast<int>(std::floor(length_ft + 0.001));
    return tip_ft - capacity::lastSideIncrement(tip_ft, BS_ft);
}

LoadSettlementFollowUp::LoadSettlementFollowUp(const input::Project& project,
                                               entry::RunContext& run)
    : project_(project), run_(run), curveFiles_(run, project.units),
      plotBlocksInRun_(plotBlocksOf(project)) {
    // charts_ stays empty below 1, and every chart step in this class checks it first.
    if (project.control.IChart >= 1)
        charts_.emplace(project.chart.PDSETT_inOrM);
    // The head is written before any case, so it is present even when no case reaches curve
    // output.
    curveFiles_.writeListingHead(project.title);
}

output::ResultCode LoadSettlementFollowUp::afterCase(const capacity::CaseResult& shaft) {
    FiniteGuard finite;
    const output::ResultCode code = followCase(shaft, finite);
    // The result code of followCase is returned unchanged whether or not the guard has a warning.
    if (const auto warning = finite.warning("CASE " + std::to_string(shaft.caseNumber)))
        note(*warning);
    return code;
}

void LoadSettlementFollowUp::afterLastCase() {
    if (!charts_)
        return;
    writeDesignChartCurves(run_.report, *charts_, project_.units);
    FiniteGuard finite;
    // The report curves come first; only the plot block is written under a fresh guard, so only
    // its warning is labelled DESIGN CHARTS.
    writeDesignChartBlock(run_.plot, *charts_, project_.units, finite);
    if (const auto warning = finite.warning("DESIGN CHARTS"))
        note(*warning);
}

output::ResultCode LoadSettlementFollowUp::followCase(const capacity::CaseResult& shaft,
                                                     FiniteGuard& finite) {
    const bool rockTip = isRockTip(shaft.tipType);
    // Curve output starts only on case 1 and only for a soil tip; curveOutput_ is set nowhere
    // else, so a rock tip on case 1 keeps curve files closed for the whole run.
    if (shaft.caseNumber == 1 && !rockTip) {
        const output::ResultCode code = startCurveOutput(shaft, finite);
        // A non-normal code from the additional t-z curves ends the case before its heading is
        // written.
        if (code != output::ResultCode::Normal)
            return code;
    }
    writeAxialLoadHeading(run_.report);
    // Every case is recorded, rock or soil tip, with its diameter and length converted to inches.
    if (charts_)
        charts_->recordShaft(shaft.diameterIndex, inches(shaft.shaft.stemDiameter_ft),
                             shaft.lengthIndex, inches(shaft.length_ft));
    PlotCaseBlock block;
    if (rockTip) {
        block.kinds = kRockTipKinds;
        block.rowSets.push_back(analyseRockTip(shaft, project_, run_));
    } else {
        const output::ResultCode code = analyseSoilTip(shaft, block.rowSets, finite);
        // A soil pass that stops on a range error ends the case with no plot block, so the row
        // sets of its earlier passes are never written.
        if (code != output::ResultCode::Normal)
            return code;
    }
    if (hasPlotBlock(project_, shaft.lengthIndex)) {
        // plotBlocksWritten_ is advanced only here; together with the run total, it gives this
        // block its curve count.
        block.curveCount = plotCurveCount(project_, plotBlocksInRun_, plotBlocksWritten_++);
        writePlotCaseBlock(run_.plot, project_, shaft, block, finite);
    }
    return output::ResultCode::Normal;
}

// The curve listings open with the first case; its additional t-z curves
// come before its load-settlement passes.
output::ResultCode LoadSettlementFollowUp::startCurveOutput(const capacity::CaseResult& shaft,
                                                           FiniteGuard& finite) {
    curveOutput_ = true;
    curveFiles_.writeHeadings();
    if (project_.control.PrintTZCurves != 1)
        return output::ResultCode::Normal;
    return writeAdditionalTzCurves(shaft, project_.tzDepths_ft, project_.units, run_, finite);
}

output::ResultCode
LoadSettlementFollowUp::analyseSoilTip(const capacity::CaseResult& shaft,
                                       std::vector<std::vector<LoadSettlementOutput>>& rowSets,
                                       FiniteGuard& finite) {
    const bool firstLength = shaft.lengthIndex == 1;
    // Curve files take part only for the first length; the second flag also requires the first
    // diameter, and it alone decides whether passes keep their solutions.
    const CurveFileScope scope{curveOutput_ && firstLength,
                               curveOutput_ && firstLength && shaft.diameterIndex == 1};
    // Stored before any pass runs, so a case whose pass stops on a range error is still the one
    // writeLastWorkingListing repeats.
    lastCase_ = shaft;
    const PassBasis basis = passBasis(shaft);
    for (CurveKind kind : kCurveKinds) {
        // Only the first shaft's passes write their segments (the load
        // distribution); the working listing is computed again at the end.
        LoadSettlementSettings passSettings = settings(shaft, kind);
        passSettings.keepSolutions = scope.tzCurves;
        // Overwritten by every pass, so after the loop or an early return it holds the settings of
        // the last pass that ran.
        lastSettings_ = passSettings;
        LoadSettlementPass pass = runLoadSettlementPass(shaft, basis, passSettings);
        curveFiles_.writePass(shaft, pass, scope, finite);
        for (const std::string& warning : pass.warnings)
            note(warning);
        if (pass.rangeError) {
            writeCurveRangeError(run_, *pass.rangeError);
            lastPassFirstLength_ = firstLength;
            // The remaining curve kinds are skipped; lastPassFirstLength_ is set just above
            // because the loop's own update is not reached.
            return pass.resultCode();
        }
        writeLoadSettlementTable(run_.report, kind, project_.units, pass.rows);
        // Only the trend pass feeds the design charts.
        if (kind == CurveKind::Trend && charts_)
            runChartPass(shaft, pass, *charts_, project_.units, run_);
        // One row set per completed pass, in curve-kind order, converted to the project's output
        // units.
        rowSets.push_back(inOutputUnits(pass.rows, project_.units));
        lastPassFirstLength_ = firstLength;
    }
    return output::ResultCode::Normal;
}

// Every pass replaces the working listing of the one before, so only the
// last pass of the run is written, once, when the run's analysis is over:
// it is computed again with all its segments.
void LoadSettlementFollowUp::writeLastWorkingListing() {
    // No soil-tip pass ran in this run, so there is nothing to list.
    if (!lastCase_)
        return;
    LoadSettlementSettings all = lastSettings_;
    all.keepSolutions = true;
    writeWorkingListing(runLoadSettlementPass(*lastCase_, all), project_.units,
                        lastPassFirstLength_);
}

LoadSettlementSettings LoadSettlementFollowUp::settings(const capacity::CaseResult& shaft,
                                                        CurveKind kind) const {
    // Everything here comes from project-wide shaft data except the ignored bottom, which depends
    // on the case's length.
    return {kind, project_.units, project_.shaft.EPILE, project_.shaft.TOPLENG_ft,
            ignoredBottomAsWalked_ft(shaft.length_ft, project_.shaft.BS_ft)};
}

void LoadSettlementFollowUp::note(const std::string& warning) {
    run_.notes.line(blanks(5) + "WARNING: " + warning);
}

} // namespace qarvo::settlement
