// Additional t-z curves at depths the engineer chooses, for the first case
// of a run whose tip is in soil: the same normalised curves as the
// load-settlement passes use (load_transfer_curves.h), built at the given
// depths for the trend, upper-bound and lower-bound lines, listed in the
// report and, for the trend line, written to the t-z curve data file ahead
// of the ordinary t-z curves.
#pragma once

#include "capacity/case_result.h"
#include "entry/run_context.h"
#include "input/project_input.h"
#include "settlement/finite_guard.h"
#include "settlement/load_transfer_curves.h"

#include <vector>

namespace qarvo::settlement {

// The soil type of an additional curve: the first layer's at or above its
// top, the last layer's at or below its bottom, otherwise that of the first
// layer whose bottom is not above the depth.
int additionalCurveSoilType(const std::vector<CurveLayer>& layers, double depth_in);

// The curves of one kind at the given depths (ft), numbered in their order;
// stops at a depth beyond the strength profile.
SideCurveSet buildAdditionalCurves(const LoadTransferInput& input,
                                   const std::vector<double>& depths_ft, CurveKind kind);

// The report section "ADDITIONAL TZ CURVES" with the three kinds, and the
// trend curves in the .kv8t file. A depth beyond the strength profile
// writes its warning to the report and ends with its result code.
output::ResultCode writeAdditionalTzCurves(const capacity::CaseResult& shaft,
                                          const std::vector<double>& depths_ft,
                                          input::UnitSystem units, entry::RunContext& run,
                                          FiniteGuard& finite);

} // namespace qarvo::settlement
