/*
 * Builds the short summary of each case from the analysis results. Capacity values come from the
 * deepest row of the capacity table. The settlement load is either the design load or the design
 * capacity. A top movement is read at that load from each load-settlement pass and from the
 * rock-tip curve, and messages are counted. Lengths, forces and volumes are converted when the
 * project is SI. The steps in summariseCase must keep their order: chooseSettlementLoad reads
 * designLoadAsked and designCapacity, and readSettlements reads the load it chose.
 */
#include "api/case_summary.h"

#include "input/unit_conversion.h"
#include "settlement/curve_kind.h"

namespace qarvo::api {

namespace {

bool isSI(const Project& project) { return project.units == input::UnitSystem::SI; }

double lengthIn(const Project& project, double ft) {
    return isSI(project) ? input::metresFromFeet(ft) : ft;
}

double forceIn(const Project& project, double tons) {
    return isSI(project) ? input::kNFromTons(tons) : tons;
}

void countMessages(const std::vector<output::RunMessage>& messages, CaseSummary& summary) {
    for (const output::RunMessage& m : messages)
        ++(m.kind == output::MessageKind::Error ? summary.errors : summary.warnings);
}

void readCapacityAtTip(const CaseAnalysis& analysis, const Project& project, CaseSummary& summary) {
    // An empty table leaves QS, QB, QU, designCapacity and volume at 0, so a settlement load taken
    // from the capacity is then 0 too.
    if (analysis.capacity.table.empty())
        return;
    const capacity::CapacityAtDepth& tip = analysis.capacity.table.back();
    // NLRFD equal to 1 selects the factored QU; any other value selects the allowable QDN.
    const bool lrfd = project.control.NLRFD == 1;
    summary.QS = forceIn(project, tip.QS_tons);
    summary.QB = forceIn(project, tip.QB_tons);
    summary.QU = forceIn(project, tip.QU_tons);
    summary.designCapacity = forceIn(project, lrfd ? tip.lrfdQU_tons : tip.QDN_tons);
    summary.volume = isSI(project) ? input::cubicMetresFromCubicYards(tip.volume_cuyd) : tip.volume_cuyd;
}

void chooseSettlementLoad(const Project& project, CaseSummary& summary) {
    // designLoadAsked is set from METHOD == 1 in summariseCase before this runs.
    if (summary.designLoadAsked) {
        summary.settlementBasis = SettlementLoadBasis::DesignLoad;
        summary.settlementLoad = forceIn(project, project.designLoad_tons);
        return;
    }
    summary.settlementBasis = project.control.NLRFD == 1 ? SettlementLoadBasis::FactoredCapacity
                                                         : SettlementLoadBasis::AllowableCapacity;
    summary.settlementLoad = summary.designCapacity;
}

void readSettlements(const CaseAnalysis& analysis, const Project& project, CaseSummary& summary) {
    if (!analysis.settlement)
        return;
    for (const settlement::LoadSettlementPass& pass : analysis.settlement->passes)
        summary.settlements.push_back(
            {std::string(settlement::curveKindName(pass.kind)),
             movementAtLoad(settlement::inOutputUnits(pass.rows, project.units), summary.settlementLoad)});
    // The rock-tip rows are read as they stand, without the inOutputUnits conversion applied to
    // the passes.
    if (analysis.settlement->rockTip)
        summary.settlements.push_back(
            {"rock tip", movementAtLoad(analysis.settlement->rockTip->rows, summary.settlementLoad)});
}

} // namespace

std::optional<double> movementAtLoad(const std::vector<settlement::LoadSettlementOutput>& rows,
                                     double load) {
    // A zero or negative load reads as no movement, and the rows are not looked at.
    if (load <= 0.0)
        return 0.0;
    double lastLoad = 0.0;
    double lastMovement = 0.0;
    // For example, with rows (10, 0.2) and (30, 0.6) and load 20, the second row is the first to
    // reach 20, so the movement is 0.2 + (20 - 10) × (0.6 - 0.2) / (30 - 10) = 0.4. A load of 5
    // falls on the segment from (0, 0): 5 × 0.2 / 10 = 0.1.
    for (const settlement::LoadSettlementOutput& row : rows) {
        // lastLoad < load here, so a row that reaches the load ends a
        // segment of positive rise.
        if (row.topLoad >= load)
            return lastMovement +
                   (load - lastLoad) * (row.topMovement - lastMovement) / (row.topLoad - lastLoad);
        lastLoad = row.topLoad;
        lastMovement = row.topMovement;
    }
    // Reached when rows is empty or its last row stays below the load.
    return std::nullopt;
}

CaseSummary summariseCase(const CaseAnalysis& analysis, const Project& project) {
    CaseSummary summary;
    const capacity::CaseResult& result = analysis.capacity;
    summary.number = result.caseNumber;
    summary.diameter = lengthIn(project, result.shaft.stemDiameter_ft);
    summary.baseDiameter = lengthIn(project, result.shaft.baseDiameter_ft);
    summary.length = lengthIn(project, result.length_ft);
    summary.lengthFound = analysis.lengthFound;
    summary.designLoadAsked = project.control.METHOD == 1;
    summary.code = analysis.code;
    // The order of these calls matters: each one reads fields that the one before it filled.
    readCapacityAtTip(analysis, project, summary);
    chooseSettlementLoad(project, summary);
    readSettlements(analysis, project, summary);
    countMessages(analysis.messages, summary);
    return summary;
}

std::vector<CaseSummary> summariseCases(const RunResults& results, const Project& project,
                                        const std::vector<output::RunMessage>& readWarnings) {
    std::vector<CaseSummary> cases;
    for (const CaseAnalysis& analysis : results.cases)
        cases.push_back(summariseCase(analysis, project));
    // With no cases, the reading warnings and the run's messages are counted nowhere.
    if (!cases.empty()) {
        countMessages(readWarnings, cases.front());
        countMessages(results.messages, cases.front());
    }
    return cases;
}

} // namespace qarvo::api
