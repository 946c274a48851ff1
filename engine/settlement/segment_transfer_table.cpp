/*
 * Precomputes data for interpolating load-transfer curves along a shaft. Each curve gets the
 * slopes of its pieces and a flag that its z points are finite and ascending. Each segment
 * mid-depth gets the curve at or above it, the curve below it when there is one, and the weight of
 * the deeper curve. slopes_ follows the order of the curves, and segments_ follows the order of
 * the mid-depths.
 */
#include "settlement/segment_transfer_table.h"

#include "settlement/linear_interpolation.h"

#include <algorithm>
#include <cmath>

namespace qarvo::settlement {

namespace {

// curveBracket of curves listed by increasing depth, found by halving.
CurveBracket bracketByDepth(const std::vector<LoadTransferCurve>& curves, double depth_in) {
    // The first curve whose depth is not less than depth_in; halving needs ascending depths, which
    // the constructor checks first.
    const auto deeper =
        std::lower_bound(curves.begin(), curves.end(), depth_in,
                         [](const LoadTransferCurve& c, double d) { return c.depth_in < d; });
    const auto i = static_cast<int>(deeper - curves.begin());
    // Deeper than every curve: the last curve alone, with -1 marking that there is no second
    // curve.
    if (deeper == curves.end())
        return {i - 1, -1};
    // An exact depth match, or a depth shallower than the first curve, uses that one curve alone.
    if (deeper->depth_in == depth_in || i == 0)
        return {i, -1};
    return {i - 1, i};
}

} // namespace

SegmentTransferTable::CurveSlopes SegmentTransferTable::slopesOf(const LoadTransferCurve& curve) {
    CurveSlopes s;
    for (std::size_t i = 1; i < kCurvePoints; ++i) {
        // Slope i belongs to the piece from point i - 1 to point i; index 0 keeps its default.
        const double dz_in = curve.z_in[i] - curve.z_in[i - 1];
        // A piece of no width is never used; as in linear(), it gives its start.
        s.slope_psi_per_in[i] = dz_in == 0.0 ? 0.0 : (curve.t_psi[i] - curve.t_psi[i - 1]) / dz_in;
    }
    // The finiteness test comes first because comparisons with NaN are false, and is_sorted alone
    // could accept such a curve.
    s.ordered = std::all_of(curve.z_in.begin(), curve.z_in.end(),
                            [](double z) { return std::isfinite(z); }) &&
                std::is_sorted(curve.z_in.begin(), curve.z_in.end());
    return s;
}

SegmentTransferTable::SegmentTransferTable(const std::vector<LoadTransferCurve>& curves,
                                           const std::vector<double>& midDepths_in) {
    slopes_.reserve(curves.size());
    for (const LoadTransferCurve& curve : curves)
        slopes_.push_back(slopesOf(curve));
    segments_.reserve(midDepths_in.size());
    // Curves that are not in ascending depth order are bracketed by curveBracket instead of the
    // halving search.
    const bool byDepth =
        std::is_sorted(curves.begin(), curves.end(),
                       [](const auto& a, const auto& b) { return a.depth_in < b.depth_in; });
    for (double depth_in : midDepths_in) {
        SegmentCurves segment{
            byDepth ? bracketByDepth(curves, depth_in) : curveBracket(curves, depth_in), 0.0};
        // The weight rises from 0 at the upper curve's depth to 1 at the lower curve's. Curves at
        // 100 and 200 in give 0.3 at 130 in, and single-curve segments keep 0.
        if (segment.curves.below >= 0)
            segment.belowWeight = linear(
                curves[static_cast<std::size_t>(segment.curves.above)].depth_in, 0.0,
                curves[static_cast<std::size_t>(segment.curves.below)].depth_in, 1.0, depth_in);
        segments_.push_back(segment);
    }
}

} // namespace qarvo::settlement
