// Additional t-z curves at depths the engineer chooses, for the first case
// of a run whose tip is in soil: the same normalised curves as the
// load-settlement passes use (load_transfer_curves.h), built at the given
// depths for the trend, upper-bound and lower-bound lines.
#pragma once

#include "capacity/case_result.h"
#include "settlement/load_transfer_curves.h"

#include <optional>
#include <utility>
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

// The additional curves of the three kinds in order, up to the kind whose
// curves stopped at a depth beyond the strength profile.
struct AdditionalTzCurves {
    std::vector<std::pair<CurveKind, std::vector<LoadTransferCurve>>> kinds;
    std::optional<CurveRangeError> error;
};

AdditionalTzCurves additionalTzCurves(const capacity::CaseResult& shaft, const std::vector<double>& depths_ft);

} // namespace qarvo::settlement
