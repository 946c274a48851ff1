// What follows the capacity of every shaft case: for the first case with
// its tip in soil the additional t-z curves, then the three load-transfer
// passes of a tip in soil (trend, upper bound, lower bound; the trend pass
// followed by its design-chart pass when the project asks for charts) or
// the method of a tip in rock.
#pragma once

#include "capacity/case_result.h"
#include "input/project.h"
#include "output/result_code.h"
#include "output/run_message.h"
#include "settlement/additional_tz_curves.h"
#include "settlement/design_chart_pass.h"
#include "settlement/load_settlement.h"
#include "settlement/rock_tip.h"

#include <optional>
#include <vector>

namespace qarvo::settlement {

// BS as the capacity table applies it to a tip at the case's length: in
// whole feet, a fraction of 0.5 or more going up.
double ignoredBottomAsWalked_ft(double length_ft, double BS_ft);

// What the settlement of a case takes from its place in the run.
struct SettlementPlan {
    // The run's first case has its tip in soil and this case is the first
    // shaft (first diameter, first length): its passes keep every segment
    // of every tip movement, for the load distribution.
    bool keepSolutions = false;
    // The chart settlements (in or m) when the project asks for design charts.
    std::optional<std::vector<double>> chartSettlements;
    // Multipliers of the side and tip resistance of the trend pass (and so of
    // its design-chart pass); the bound passes keep their curves.
    ResistanceFactors trendFactors{};
};

struct CaseSettlement {
    // The first case of a run whose tip is in soil, when the project asks for them.
    std::optional<AdditionalTzCurves> additionalCurves;
    // A tip in soil: the passes in the order trend, upper, lower, up to the
    // first that ended with a curve range error; their shafts without the
    // segments' lookup table of the side curves, which the solving alone uses.
    std::vector<LoadSettlementPass> passes;
    std::optional<ChartPass> chartPass;
    // A tip in rock or intermediate geomaterial.
    std::optional<RockTipAnalysis> rockTip;
    output::ResultCode code = output::ResultCode::Normal;
    // Warnings and errors in the order met.
    std::vector<output::RunMessage> messages;
};

CaseSettlement caseSettlement(const capacity::CaseResult& shaft, const input::Project& project,
                              const SettlementPlan& plan);

// The settings of a load-settlement pass of the case; a trend pass takes
// `trendFactors`, the bound passes none.
LoadSettlementSettings passSettings(const capacity::CaseResult& shaft, const input::Project& project,
                                    CurveKind kind, bool keepSolutions,
                                    const ResistanceFactors& trendFactors = {});

} // namespace qarvo::settlement
