// What follows the capacity table of every shaft case: for the first case
// with its tip in soil the additional t-z curves, then "AXIAL LOAD VS
// SETTLEMENT CURVES" with the three load-transfer passes of a tip in soil
// (trend, upper bound, lower bound; each with its report table, curve files
// and working listing, the trend pass with its design-chart pass) or the
// method of a tip in rock, and the case's block of the plot data file;
// after the last case the design charts in the report and the plot data
// file.
#pragma once

#include "capacity/case_follow_up.h"
#include "settlement/curve_files.h"
#include "settlement/design_chart.h"
#include "settlement/load_settlement.h"
#include "settlement/plot_case_block.h"

#include <optional>
#include <vector>

namespace qarvo::settlement {

// BS as the capacity table applies it to a tip at the case's length: in
// whole feet, a fraction of 0.5 or more going up.
double ignoredBottomAsWalked_ft(double length_ft, double BS_ft);

class LoadSettlementFollowUp final : public capacity::CaseFollowUp {
public:
    // Writes the head of the t-z listing (.kv8z).
    LoadSettlementFollowUp(const input::Project& project, entry::RunContext& run);

    output::ResultCode afterCase(const capacity::CaseResult& shaft) override;
    void afterLastCase() override;
    // Writes the working listing (TZDATA.DAT) of the run's last pass, once
    // the analysis is over, also when it ended early.
    void writeLastWorkingListing();

private:
    output::ResultCode followCase(const capacity::CaseResult& shaft, FiniteGuard& finite);
    output::ResultCode startCurveOutput(const capacity::CaseResult& shaft, FiniteGuard& finite);
    output::ResultCode analyseSoilTip(const capacity::CaseResult& shaft,
                                     std::vector<std::vector<LoadSettlementOutput>>& rowSets,
                                     FiniteGuard& finite);
    LoadSettlementSettings settings(const capacity::CaseResult& shaft, CurveKind kind) const;
    void note(const std::string& warning);

    const input::Project& project_;
    entry::RunContext& run_;
    CurveFiles curveFiles_;
    bool curveOutput_ = false; // the run's first case was analysed with the load-transfer method
    int plotBlocksInRun_ = 0;
    int plotBlocksWritten_ = 0;
    std::optional<DesignChartTable> charts_;
    // The last load-transfer pass of the run, for the working listing.
    std::optional<capacity::CaseResult> lastCase_;
    LoadSettlementSettings lastSettings_;
    bool lastPassFirstLength_ = false;
};

} // namespace qarvo::settlement
