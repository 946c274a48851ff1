/*
 * Drives a run's output through three calls made in order: writeRunStart once, writeCase for each
 * case in case order, and writeRunEnd once. A case writes its heading, shaft information, capacity
 * table and notes, mirrors its rock messages and, when it has settlement results, writes its
 * load-settlement section and plot block. State kept across cases: whether the curve listings are
 * open, the plot blocks in the run and those already written, and the rock-message file. Each case
 * and the design charts get a fresh FiniteGuard whose warning goes to the run notes.
 */
#include "report/run_writer.h"

#include "capacity/shaft_cases.h"
#include "format/fixed_format.h"
#include "report/additional_curves.h"
#include "report/case_report.h"
#include "report/design_chart_output.h"
#include "report/load_settlement_table.h"
#include "report/plot_case_block.h"
#include "report/rock_tip_report.h"
#include "report/working_listing.h"

#include <algorithm>

namespace qarvo::report {

using format::blanks;

namespace {

void writeAxialLoadHeading(output::OutputFile& report) {
    const std::string heading = "AXIAL LOAD VS SETTLEMENT CURVES";
    report.emptyLines(3);
    report.line(blanks(5) + heading);
    report.line(blanks(5) + std::string(heading.size(), '-'));
}

int plotBlocksOf(const input::Project& project) {
    std::vector<output::RunMessage> messages;
    // The cases are listed again with a throwaway message list only to count the blocks in
    // advance, so the first block's head can carry the run's total.
    const std::vector<capacity::ShaftCase> cases = capacity::shaftCases(project, messages);
    return static_cast<int>(std::count_if(cases.begin(), cases.end(), [&project](const capacity::ShaftCase& c) {
        return hasPlotBlock(project, c.lengthIndex);
    }));
}

void writeLines(output::OutputFile& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out.line(line);
}

} // namespace

RunWriter::RunWriter(output::RunFiles& run, const input::Project& project)
    : run_(run), project_(project), curveFiles_(run, project.units), plotBlocksInRun_(plotBlocksOf(project)) {}

void RunWriter::writeRunStart(const std::vector<output::RunMessage>& messages) {
    // Each message goes to the notes, the report, both or neither according to its own flags.
    for (const output::RunMessage& m : messages) {
        if (m.toNotes)
            writeLines(run_.notes, m.lines);
        if (m.toReport)
            writeLines(run_.report, m.lines);
    }
    curveFiles_.writeListingHead(project_.title);
    writeComputationResultsHeading(run_.report);
}

void RunWriter::writeCase(const analysis::CaseAnalysis& c) {
    const capacity::CaseResult& result = c.capacity;
    writeCaseHeading(run_, result.caseNumber, result.lengthIndex, result.diameterIndex);
    // Without a found length, the case stops after its notes and the soil-layer message: there is
    // no capacity table, and the rock-message file keeps its previous content.
    if (!c.lengthFound) {
        writeNotes(c.messages);
        writeNeedAnotherSoilLayer(run_);
        return;
    }
    writeShaftInformation(run_, project_, result);
    writeCapacityTable(run_.report, project_, result);
    writeNotes(c.messages);
    std::vector<std::string> rockLines;
    for (const output::RunMessage& m : c.messages)
        if (m.kind == output::MessageKind::RockMessage)
            rockLines.insert(rockLines.end(), m.lines.begin(), m.lines.end());
    // Called for each case with a found length, even one with no rock lines, so the file follows
    // the latest such case.
    rockMessages_.copy(run_, rockLines);
    if (!c.settlement)
        return;
    FiniteGuard finite;
    writeSettlement(c, finite);
    writeFiniteWarning(finite, "CASE " + std::to_string(result.caseNumber));
}

void RunWriter::writeRunEnd(const analysis::RunResults& results) {
    if (results.mostEfficientShaft)
        writeMostEfficientShaft(run_.report, project_.units, *results.mostEfficientShaft);
    if (results.designCharts) {
        writeDesignChartCurves(run_.report, *results.designCharts, project_.units);
        FiniteGuard finite;
        writeDesignChartBlock(run_.plot, *results.designCharts, project_.units, finite);
        writeFiniteWarning(finite, "DESIGN CHARTS");
    }
    if (results.workingPass)
        writeWorkingListing(results.workingPass->pass, project_.units, results.workingPass->firstLength);
}

// The section "AXIAL LOAD VS SETTLEMENT CURVES" of a case and its block of
// the plot data file; a case that ended the run has no block.
void RunWriter::writeSettlement(const analysis::CaseAnalysis& c, FiniteGuard& finite) {
    const settlement::CaseSettlement& s = *c.settlement;
    // Only case 1 with a soil tip opens the curve listings; if its additional curves ended the
    // run, neither the heading nor a plot block is written.
    if (c.capacity.caseNumber == 1 && !s.rockTip && !writeFirstCaseCurves(s, finite))
        return;
    writeAxialLoadHeading(run_.report);
    PlotCaseBlock block;
    if (s.rockTip) {
        block.kinds = kRockTipKinds;
        writeRockTip(run_.report, project_.units, c.capacity.tipType, *s.rockTip);
        block.rowSets.push_back(s.rockTip->rows);
    } else if (!writeSoilTip(c, block.rowSets, finite)) {
        return;
    }
    if (hasPlotBlock(project_, c.capacity.lengthIndex)) {
        // The post-increment passes the number of blocks written before this one, then counts this
        // block.
        block.curveCount = plotCurveCount(project_, plotBlocksInRun_, plotBlocksWritten_++);
        writePlotCaseBlock(run_.plot, project_, c.capacity, block, finite);
    }
}

// The curve listings open with the first case; its additional t-z curves
// come before its load-settlement passes. False when they ended the run.
bool RunWriter::writeFirstCaseCurves(const settlement::CaseSettlement& s, FiniteGuard& finite) {
    // curveOutput_ becomes true only here, so later cases write curve files only when case 1 had a
    // soil tip.
    curveOutput_ = true;
    curveFiles_.writeHeadings();
    if (!s.additionalCurves)
        return true;
    writeAdditionalTzCurves(run_, *s.additionalCurves, project_.units, finite);
    return !s.additionalCurves->error;
}

// False when a pass ended the run.
bool RunWriter::writeSoilTip(const analysis::CaseAnalysis& c,
                             std::vector<std::vector<LoadSettlementOutput>>& rowSets, FiniteGuard& finite) {
    const capacity::CaseResult& shaft = c.capacity;
    const bool firstLength = shaft.lengthIndex == 1;
    // Curve files are written only for the first length; the second flag also requires the first
    // diameter.
    const CurveFileScope scope{curveOutput_ && firstLength, curveOutput_ && firstLength && shaft.diameterIndex == 1};
    for (const LoadSettlementPass& pass : c.settlement->passes) {
        curveFiles_.writePass(shaft, pass, scope, finite);
        // A range error stops the loop after that pass's curve files, so its table, the later
        // passes and the case's plot block are all skipped.
        if (pass.rangeError) {
            writeCurveRangeError(run_.report, *pass.rangeError);
            return false;
        }
        writeLoadSettlementTable(run_.report, pass.kind, project_.units, pass.rows);
        if (pass.kind == CurveKind::Trend && c.settlement->chartPass)
            writeChartPass(run_.report, run_.chart, *c.settlement->chartPass, project_.units);
        // The plot block keeps the rows in output units, one set per pass in pass order.
        rowSets.push_back(inOutputUnits(pass.rows, project_.units));
    }
    return true;
}

void RunWriter::writeNotes(const std::vector<output::RunMessage>& messages) {
    for (const output::RunMessage& m : messages)
        if (m.toNotes)
            writeLines(run_.notes, m.lines);
}

void RunWriter::writeFiniteWarning(const FiniteGuard& finite, const std::string& what) {
    if (const auto warning = finite.warning(what))
        run_.notes.line(blanks(5) + "WARNING: " + *warning);
}

} // namespace qarvo::report
