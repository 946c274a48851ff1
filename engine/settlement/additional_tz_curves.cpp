/*
 * Builds side load-transfer curves at requested depths. Each depth in feet is converted to inches
 * and given the soil type of the layer holding it. It then becomes one curve for each curve kind.
 * A depth whose peak friction cannot be found stops the work, and the error is returned with the
 * kinds already finished.
 */
#include "settlement/additional_tz_curves.h"

#include "settlement/settlement_units.h"

namespace qarvo::settlement {

int additionalCurveSoilType(const std::vector<CurveLayer>& layers, double depth_in) {
    if (layers.empty())
        return 0;
    // A depth above the first top or at or below the last bottom takes the end layer. Otherwise
    // the first layer in list order whose bottom reaches the depth wins, so a depth on a boundary
    // takes the upper layer: with bottoms at 120 and 240 in, depth 120 gives the first.
    if (depth_in <= layers.front().top_in)
        return layers.front().type;
    if (depth_in >= layers.back().bottom_in)
        return layers.back().type;
    for (const CurveLayer& layer : layers)
        if (layer.bottom_in >= depth_in)
            return layer.type;
    return layers.back().type;
}

SideCurveSet buildAdditionalCurves(const LoadTransferInput& input,
                                   const std::vector<double>& depths_ft, CurveKind kind) {
    SideCurveSet set;
    for (std::size_t i = 0; i < depths_ft.size(); ++i) {
        const CurveDepth at{inches(depths_ft[i]),
                            additionalCurveSoilType(input.layers, inches(depths_ft[i]))};
        // Only the last requested depth is flagged to curveFmax_psi. Curves are numbered from 1.
        const bool lastCurve = i + 1 == depths_ft.size();
        const std::optional<double> fmax = curveFmax_psi(input, at.depth_in, lastCurve);
        if (!fmax) {
            set.error = curveBeyondStrengthProfile(at.depth_in);
            return set;
        }
        set.curves.push_back(sideCurve(static_cast<int>(i) + 1, at, *fmax, input.D_in, kind));
    }
    return set;
}

AdditionalTzCurves additionalTzCurves(const capacity::CaseResult& shaft, const std::vector<double>& depths_ft) {
    AdditionalTzCurves curves;
    const LoadTransferInput input = loadTransferInput(shaft);
    for (CurveKind kind : kCurveKinds) {
        SideCurveSet set = buildAdditionalCurves(input, depths_ft, kind);
        if (set.error) {
            curves.error = std::move(set.error);
            break;
        }
        curves.kinds.emplace_back(kind, std::move(set.curves));
    }
    return curves;
}

} // namespace qarvo::settlement
