// What follows the capacity table of every shaft case: the additional t-z
// curves of the first case, the "AXIAL LOAD VS SETTLEMENT CURVES" section
// with the load-settlement analysis of a tip in soil (trend, upper and lower
// bound passes) or the method of a tip in rock or intermediate geomaterial,
// and the case's block of the plot data file; and after the last case, the
// design charts. The capacity driver calls it; the load-settlement
// subsystem implements it.
#pragma once

#include "capacity/case_result.h"
#include "entry/run_context.h"
#include "input/project.h"

namespace qarvo::capacity {

class CaseFollowUp {
public:
    virtual ~CaseFollowUp() = default;
    // A result other than Normal ends the analysis at once.
    virtual output::ResultCode afterCase(const CaseResult& result) = 0;
    virtual void afterLastCase() = 0;
};

// A case followed by nothing: the capacity tables alone.
class NoFollowUp final : public CaseFollowUp {
public:
    output::ResultCode afterCase(const CaseResult&) override { return output::ResultCode::Normal; }
    void afterLastCase() override {}
};

} // namespace qarvo::capacity
