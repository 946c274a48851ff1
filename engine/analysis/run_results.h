// The results of the analysis of a project, apart from any file: for every
// shaft case its capacity (the shaft, the capacity table, the strength
// profile, the side resistance table), what followed it (the load-transfer
// passes with their curves and fifteen rows, the design-chart pass, the
// rock-tip method) and its messages; and for the run the messages before
// its cases, the most efficient shaft, the design charts and the working
// listing's pass. Internal units: ft, tons, tsf; the passes in in, lb, psi.
#pragma once

#include "capacity/case_result.h"
#include "capacity/shaft_cases.h"
#include "output/result_code.h"
#include "output/run_message.h"
#include "settlement/case_settlement.h"
#include "settlement/design_chart.h"
#include "settlement/load_settlement.h"

#include <optional>
#include <vector>

namespace qarvo::analysis {

struct CaseAnalysis {
    capacity::ShaftCase shaftCase;
    // False when no depth of the profile carries the design load; the case
    // then has its shaft only, and the run ends with it.
    bool lengthFound = true;
    capacity::CaseResult capacity;
    // None when the analysis was of capacity only, or the length was not found.
    std::optional<settlement::CaseSettlement> settlement;
    // The capacity's messages, then the settlement's, in the order met.
    std::vector<output::RunMessage> messages;
    output::ResultCode code = output::ResultCode::Normal;

    int caseNumber() const { return capacity.caseNumber; }
};

// The case with the most ultimate capacity per cubic yard of concrete at
// its tip (the last column of its capacity table).
struct MostEfficientShaft {
    double stemDiameter_ft = 0.0;
    double baseDiameter_ft = 0.0;
    double length_ft = 0.0;
    double volume_cuyd = 0.0;
    double QU_tons = 0.0;
    double QUPerVolume = 0.0;  // tons per cubic yard; LRFD QU per cubic yard in LRFD form
};

// The last load-transfer pass of the run, computed again with every
// segment of every tip movement, for the working listing.
struct WorkingPass {
    settlement::LoadSettlementPass pass;
    bool firstLength = false;
};

struct RunResults {
    output::ResultCode code = output::ResultCode::Normal;
    // The run's messages before its cases: the proposed depth below the
    // profile, the counts of diameters and lengths over their limits.
    std::vector<output::RunMessage> messages;
    // Up to the case that ended the run; empty when the cases were handed
    // to a consumer one by one.
    std::vector<CaseAnalysis> cases;
    // The three below only when every case ended normally.
    std::optional<MostEfficientShaft> mostEfficientShaft;
    std::optional<settlement::DesignChartTable> designCharts;
    std::optional<WorkingPass> workingPass;  // when asked for, also after a case that ended the run
};

} // namespace qarvo::analysis
