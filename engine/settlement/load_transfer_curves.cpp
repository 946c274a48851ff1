/*
 * Builds the t-z side curves and the Q-w tip curve of one shaft case from its capacity result, and
 * reads load transfer off them. loadTransferInput converts the case to inches, psi and pounds,
 * makes the layer bounds consistent and builds the strength profile on those bounds.
 * sideCurveBasis places five depths per layer and finds each depth's fmax with a single
 * forward-moving StrengthProfileReader; its result can serve every curve kind. buildSideCurves and
 * buildTipCurve scale the fixed shapes by diameter and by fmax or Qult, and transferAt_psi and
 * tipLoad_lb interpolate on them. Range failures come back as CurveRangeError values; only the
 * resistance-factor check throws.
 */
#include "settlement/load_transfer_curves.h"

#include "format/fixed_format.h"
#include "input/soil_type.h"
#include "settlement/linear_interpolation.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qarvo::settlement {

namespace {

// Load ratios of a normalised curve: t/fmax (side) or Q/Qult (base).
struct BoundedLoads {
    // One row of load ratios per curve kind; loadsOf picks the row.
    CurvePoints trend;
    CurvePoints upperBound;
    CurvePoints lowerBound;
};

// A side shape: movement as z/D and its load ratios.
struct SideShape {
    // Movements as fractions of the stem diameter; sideCurve multiplies them by D_in.
    CurvePoints zOverD;
    BoundedLoads tOverFmax;
};

// The base shapes share their movements, w/Dmax.
struct TipShapes {
    // Shared by both soil groups and scaled by the larger of the stem and base diameters.
    CurvePoints wOverDmax;
    BoundedLoads sandType; // deepest layer sand, gravelly sand or gravel
    BoundedLoads clayType; // every other type
};

// Every row has kCurvePoints entries starting at 0, so every curve starts at zero movement and
// zero load.
constexpr SideShape kSandSideShape{
    /* z/D         */ {0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.1},
    {
        /* trend       */ {0, 0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95},
        /* upper bound */ {0, 0.45, 0.76, 0.90, 0.98, 1.0, 1.0, 1.0, 1.0, 1.0},
        /* lower bound */ {0, 0.22, 0.40, 0.54, 0.74, 0.82, 0.90, 0.93, 0.92, 0.90},
    },
};

// Taken by every side curve whose type is not exactly kSand, gravelly sand and gravel included.
constexpr SideShape kClaySideShape{
    /* z/D         */ {0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.02},
    {
        /* trend       */ {0, 0.51, 0.72, 0.90, 0.925, 0.945, 0.955, 0.925, 0.90, 0.835},
        /* upper bound */ {0, 0.74, 0.92, 0.97, 1.01, 1.02, 1.02, 1.0, 0.96, 0.92},
        /* lower bound */ {0, 0.29, 0.52, 0.70, 0.84, 0.87, 0.89, 0.85, 0.80, 0.75},
    },
};

// The ratios are of Qult and exceed 1 in the last sand-type points, so the tip load can pass the
// ultimate tip resistance at large movements.
constexpr TipShapes kTipShapes{
    /* w/Dmax      */ {0, 0.005, 0.01, 0.015, 0.025, 0.03, 0.04, 0.05, 0.07, 0.1},
    {
        /* sand type, trend       */ {0, 0.175, 0.345, 0.485, 0.64, 0.73, 0.88, 1.015, 1.195, 1.46},
        /* sand type, upper bound */ {0, 0.25, 0.48, 0.67, 0.76, 0.84, 0.96, 1.08, 1.28, 1.61},
        /* sand type, lower bound */ {0, 0.10, 0.21, 0.30, 0.52, 0.62, 0.80, 0.95, 1.11, 1.32},
    },
    {
        /* clay type, trend       */ {0, 0.395, 0.56, 0.70, 0.865, 0.90, 0.95, 0.97, 0.98, 0.991},
        /* clay type, upper bound */ {0, 0.59, 0.75, 0.86, 0.96, 0.98, 0.995, 0.995, 0.994, 0.992},
        /* clay type, lower bound */ {0, 0.20, 0.37, 0.54, 0.77, 0.82, 0.90, 0.94, 0.97, 0.99},
    },
};

// A layer whose bottom is not this far below its top is given kThinLayer_in.
constexpr double kZeroThickness_in = 1e-12;
// A layer whose bottom is within 1e-12 in of its top, or above it, is widened to this thickness.
constexpr double kThinLayer_in = 0.1;
// The first curve of every layer but the first lies this far below its top;
// the last curve of a layer this far above its bottom.
constexpr double kFirstCurveBelowTop_in = 12.01;
constexpr double kLastCurveAboveBottom_in = 0.01;
// A depth this far or farther below the strength profile's last point is
// beyond it; a shallower one is extrapolated.
constexpr double kStrengthProfileReach_in = 0.1;

// Any kind value not listed falls through to the trend ratios.
const CurvePoints& loadsOf(const BoundedLoads& loads, CurveKind kind) {
    switch (kind) {
    case CurveKind::UpperBound:
        return loads.upperBound;
    case CurveKind::LowerBound:
        return loads.lowerBound;
    case CurveKind::Trend:
        break;
    }
    return loads.trend;
}

// Used for the tip only; the side shape tests for kSand alone.
bool takesSandTipShape(int type) {
    return type == input::kSand || type == input::kGravellySand || type == input::kGravel;
}

// values starts zeroed and is filled point for point; the ratios passed in are not changed.
CurvePoints scaled(const CurvePoints& ratios, double scale) {
    CurvePoints values{};
    std::transform(ratios.begin(), ratios.end(), values.begin(),
                   [scale](double ratio) { return ratio * scale; });
    return values;
}

// An empty line, the banner indented 29 blanks, then the value line indented 5.
std::vector<std::string> warningBlock(std::string valueLine) {
    return {"", format::blanks(29) + "**** WARNING ****", format::blanks(5) + std::move(valueLine)};
}

// The third field sends the tip error to the run notes as well as the report.
CurveRangeError tipBeyondStrengthProfile(double L_in) {
    return {output::ResultCode::TipBeyondStrengthProfile,
            warningBlock("THE VALUE OF X =" + format::expField(L_in, 9, 2) +
                         " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE"),
            true};
}

// Two points per layer at its consistent bounds, so a layer's bottom and the next layer's top
// share a depth and the value may jump there; bounds must have an entry for every layer.
StrengthProfile strengthProfile(const std::vector<capacity::LayerStrength>& layers,
                                const std::vector<CurveLayer>& bounds) {
    StrengthProfile profile;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        profile.push_back({bounds[i].top_in, psi(layers[i].sideTop_tsf)});
        profile.push_back({bounds[i].bottom_in, psi(layers[i].sideBottom_tsf)});
    }
    return profile;
}

SideResistanceTable sideTable(const std::vector<capacity::SideResistancePoint>& points) {
    SideResistanceTable table;
    for (const capacity::SideResistancePoint& p : points)
        table.push_back({inches(p.depth_ft), psi(p.f_tsf)});
    return table;
}

} // namespace

std::vector<CurveLayer> consistentLayers(const std::vector<capacity::LayerStrength>& profile) {
    std::vector<CurveLayer> layers;
    for (const capacity::LayerStrength& layer : profile) {
        CurveLayer bounds{layer.type, inches(layer.top_ft), inches(layer.bottom_ft)};
        // Every layer after the first starts at the bottom of the one above, closing gaps and
        // overlaps; the first keeps its own top.
        if (!layers.empty())
            bounds.top_in = layers.back().bottom_in;
        // Example: a layer given from 120 to 120 in becomes 120 to 120.1 in, and the next layer
        // then starts at 120.1 in.
        if (bounds.bottom_in < bounds.top_in + kZeroThickness_in)
            bounds.bottom_in = bounds.top_in + kThinLayer_in;
        layers.push_back(bounds);
    }
    return layers;
}

LoadTransferInput loadTransferInput(const capacity::CaseResult& shaftCase) {
    LoadTransferInput input;
    input.D_in = inches(shaftCase.shaft.stemDiameter_ft);
    input.Db_in = inches(shaftCase.shaft.baseDiameter_ft);
    input.L_in = inches(shaftCase.length_ft);
    input.Qult_lb = pounds(shaftCase.ultimateTip_tons);
    input.layers = consistentLayers(shaftCase.strengthProfile);
    input.strengthProfile = strengthProfile(shaftCase.strengthProfile, input.layers);
    input.sideTable = sideTable(shaftCase.sideTable);
    return input;
}

std::vector<CurveDepth> curveDepths(const std::vector<CurveLayer>& layers) {
    std::vector<CurveDepth> depths;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const CurveLayer& layer = layers[i];
        // Example: a layer from 120 to 240 in, not the first, gives 132.01, 150, 180, 209.995 and
        // 239.99 in; the second depth is measured from the top, not from the first depth.
        const double first = i == 0 ? layer.top_in : layer.top_in + kFirstCurveBelowTop_in;
        const double mid = (layer.top_in + layer.bottom_in) / 2.0;
        const double last = layer.bottom_in - kLastCurveAboveBottom_in;
        for (double depth : {first, (layer.top_in + mid) / 2.0, mid, (mid + last) / 2.0, last})
            depths.push_back({depth, layer.type});
    }
    return depths;
}

std::optional<double> strengthProfileSide_psi(const StrengthProfile& profile, double depth_in) {
    return StrengthProfileReader(profile).side_psi(depth_in);
}

std::optional<double> StrengthProfileReader::side_psi(double depth_in) {
    const StrengthProfile& profile = profile_;
    if (profile.empty())
        return std::nullopt;
    // A shallower depth than the last read, or NaN, restarts the search at the second point;
    // otherwise the search resumes where the last call stopped.
    if (!(depth_in >= lastDepth_in_))
        from_ = 1;
    lastDepth_in_ = depth_in;
    // The first point (from the second on) deeper than the depth closes
    // its interval.
    for (std::size_t& i = from_; i < profile.size(); ++i) {
        // from_ is bound by reference and keeps the index where this call returns. At a layer
        // boundary both points share the depth and neither is deeper, so the interval that opens
        // at the lower layer's top is used, giving the deeper layer's value.
        if (profile[i].depth_in > depth_in) {
            const StrengthPoint& a = profile[i - 1];
            const StrengthPoint& b = profile[i];
            return linear(a.depth_in, a.side_psi, b.depth_in, b.side_psi, depth_in);
        }
    }
    const StrengthPoint& last = profile.back();
    // No point is deeper: within 0.1 in of the last point the last interval is extended; farther
    // down there is no value.
    if (depth_in - last.depth_in >= kStrengthProfileReach_in)
        return std::nullopt;
    const StrengthPoint& before = profile[profile.size() >= 2 ? profile.size() - 2 : 0];
    return linear(before.depth_in, before.side_psi, last.depth_in, last.side_psi, depth_in);
}

double sideTableSide_psi(const SideResistanceTable& table, double depth_in) {
    // A single entry gives a constant value; an empty table gives 0.
    if (table.size() < 2)
        return table.empty() ? 0.0 : table.back().f_psi;
    if (depth_in <= table.front().depth_in)
        return table.front().f_psi;
    // The computation depths increase downward: the first one (from the
    // second on) deeper than the depth closes the interval.
    const auto deeper =
        std::upper_bound(table.begin() + 1, table.end(), depth_in,
                         [](double d, const SideResistanceEntry& e) { return d < e.depth_in; });
    if (deeper == table.end())
        return table.back().f_psi;
    // Example: entries at 12 in with 2 psi and 24 in with 4 psi give 3 psi at 18 in.
    const SideResistanceEntry& a = *(deeper - 1);
    const SideResistanceEntry& b = *deeper;
    return linear(a.depth_in, a.f_psi, b.depth_in, b.f_psi, depth_in);
}

std::optional<double> curveFmax_psi(const LoadTransferInput& input, double depth_in,
                                    bool lastCurve) {
    StrengthProfileReader profile(input.strengthProfile);
    return curveFmax_psi(input, profile, depth_in, lastCurve);
}

std::optional<double> curveFmax_psi(const LoadTransferInput& input, StrengthProfileReader& profile,
                                    double depth_in, bool lastCurve) {
    const std::optional<double> fromProfile = profile.side_psi(depth_in);
    // The profile is read for every curve, even when the side table supplies the value, so the
    // reader keeps advancing and a depth beyond the profile is an error for every curve.
    if (!fromProfile || lastCurve || input.sideTable.empty() ||
        depth_in < input.sideTable.front().depth_in)
        return fromProfile;
    return sideTableSide_psi(input.sideTable, depth_in);
}

CurveRangeError curveBeyondStrengthProfile(double depth_in) {
    // false keeps this error out of the run notes, unlike the tip error.
    return {output::ResultCode::SideCurveBeyondStrengthProfile,
            warningBlock("THE VALUE OF X =" + format::expField(depth_in, 10, 3) +
                         " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1"),
            false};
}

LoadTransferCurve sideCurve(int id, const CurveDepth& at, double fmax_psi, double D_in,
                            CurveKind kind) {
    // Only type kSand takes the sand side shape.
    const SideShape& shape = at.soilType == input::kSand ? kSandSideShape : kClaySideShape;
    return {id,
            at.depth_in,
            at.soilType,
            fmax_psi,
            scaled(shape.zOverD, D_in),
            scaled(loadsOf(shape.tOverFmax, kind), fmax_psi)};
}

SideCurveBasis sideCurveBasis(const LoadTransferInput& input) {
    SideCurveBasis basis;
    const std::vector<CurveDepth> depths = curveDepths(input.layers);
    // Without layers there are no depths; this is reported as a curve at 0 in beyond the profile,
    // with no curves.
    if (depths.empty()) {
        basis.error = curveBeyondStrengthProfile(0.0);
        return basis;
    }
    StrengthProfileReader profile(input.strengthProfile);
    basis.depths.reserve(depths.size());
    basis.fmax_psi.reserve(depths.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        // Only the final depth of the whole list, at the bottom of the deepest layer, counts as
        // the last curve.
        const bool lastCurve = i + 1 == depths.size();
        const std::optional<double> fmax =
            curveFmax_psi(input, profile, depths[i].depth_in, lastCurve);
        // The first depth without an fmax ends the list; the depths before it stay in the basis
        // alongside the error.
        if (!fmax) {
            basis.error = curveBeyondStrengthProfile(depths[i].depth_in);
            return basis;
        }
        basis.depths.push_back(depths[i]);
        basis.fmax_psi.push_back(*fmax);
    }
    return basis;
}

SideCurveSet buildSideCurves(const SideCurveBasis& basis, double D_in, CurveKind kind) {
    SideCurveSet set;
    set.curves.reserve(basis.depths.size());
    for (std::size_t i = 0; i < basis.depths.size(); ++i)
        set.curves.push_back(
            sideCurve(static_cast<int>(i) + 1, basis.depths[i], basis.fmax_psi[i], D_in, kind));
    set.error = basis.error;
    return set;
}

SideCurveSet buildSideCurves(const LoadTransferInput& input, CurveKind kind) {
    return buildSideCurves(sideCurveBasis(input), input.D_in, kind);
}

TipCurveResult buildTipCurve(const LoadTransferInput& input, CurveKind kind) {
    TipCurveResult result;
    // Without layers, the type is 0 and the deepest bottom is 0 in.
    const int type = input.layers.empty() ? 0 : input.layers.back().type;
    const double deepest_in = input.layers.empty() ? 0.0 : input.layers.back().bottom_in;
    // Only an exact kSand bottom layer skips this check; gravelly sand and gravel are checked even
    // though they take the sand tip shape.
    if (type != input::kSand && input.L_in > deepest_in) {
        result.error = tipBeyondStrengthProfile(input.L_in);
        return result;
    }
    const BoundedLoads& loads = takesSandTipShape(type) ? kTipShapes.sandType : kTipShapes.clayType;
    // Example: with D 36 in and Db 72 in, the movement axis ends at 0.1 × 72 = 7.2 in, so a bell
    // widens the curve; loads scale by Qult.
    result.curve = {type, scaled(kTipShapes.wOverDmax, std::max(input.D_in, input.Db_in)),
                    scaled(loadsOf(loads, kind), input.Qult_lb)};
    return result;
}

double transferOnCurve_psi(const LoadTransferCurve& curve, double z_in) {
    // With the strict test, a movement equal to a point opens the interval that starts there and
    // so returns that point's value.
    for (std::size_t i = 1; i < curve.z_in.size(); ++i)
        if (z_in < curve.z_in[i])
            return linear(curve.z_in[i - 1], curve.t_psi[i - 1], curve.z_in[i], curve.t_psi[i],
                          z_in);
    return curve.t_psi.back();
}

CurveBracket curveBracket(const std::vector<LoadTransferCurve>& curves, double depth_in) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const LoadTransferCurve& curve = curves[i];
        // Example: for curves at 0, 30 and 60 in, depth 45 gives above 1 and below 2, depth 30
        // gives curve 1 alone, and depth 90 falls through to curve 2 alone; the list is read as
        // ordered by depth.
        if (curve.depth_in == depth_in || (curve.depth_in > depth_in && i == 0))
            return {static_cast<int>(i), -1};
        if (curve.depth_in > depth_in)
            return {static_cast<int>(i) - 1, static_cast<int>(i)};
    }
    // With no curves this yields above -1, which transferAt_psi turns into 0.
    return {static_cast<int>(curves.size()) - 1, -1};
}

double transferAt_psi(const std::vector<LoadTransferCurve>& curves, double depth_in, double z_in) {
    const CurveBracket bracket = curveBracket(curves, depth_in);
    if (bracket.above < 0)
        return 0.0;
    const LoadTransferCurve& above = curves[static_cast<std::size_t>(bracket.above)];
    if (bracket.below < 0)
        return transferOnCurve_psi(above, z_in);
    const LoadTransferCurve& below = curves[static_cast<std::size_t>(bracket.below)];
    // Both curves are read at the same movement, and the two values are then interpolated by
    // depth.
    return linear(above.depth_in, transferOnCurve_psi(above, z_in), below.depth_in,
                  transferOnCurve_psi(below, z_in), depth_in);
}

double tipLoad_lb(const TipCurve& curve, double w_in) {
    for (std::size_t k = 1; k < curve.w_in.size(); ++k)
        if (curve.w_in[k] >= w_in)
            return linear(curve.w_in[k - 1], curve.Q_lb[k - 1], curve.w_in[k], curve.Q_lb[k], w_in);
    // Beyond the last point (a shaft narrower than about 10 in at its
    // largest movements): the tip load stays at its last value.
    return curve.Q_lb.back();
}

void requireResistanceFactorsInRange(const ResistanceFactors& factors, const std::string& owner) {
    // Side is checked before tip, so when both are out of range the message names the side factor.
    const std::pair<const char*, double> named[] = {{"side", factors.side}, {"tip", factors.tip}};
    for (const auto& [name, factor] : named) {
        // NaN fails both comparisons and so reaches the throw.
        if (factor >= kLeastResistanceFactor && factor <= kGreatestResistanceFactor)
            continue;
        // A non-finite factor is not quoted in the message.
        const std::string given = std::isfinite(factor) ? ", not" + format::listReal(factor) : "";
        throw std::invalid_argument(std::string("the ") + name + " resistance factor of the " + owner +
                                    " must be a number from" +
                                    format::listReal(kLeastResistanceFactor) + " to" +
                                    format::listReal(kGreatestResistanceFactor) + given);
    }
}

void scaleResistance(std::vector<LoadTransferCurve>& curves, double factor) {
    for (LoadTransferCurve& curve : curves) {
        // fmax is scaled with the ordinates so it stays the curve's ultimate value; the movements
        // are not touched.
        curve.fmax_psi *= factor;
        curve.t_psi = scaled(curve.t_psi, factor);
    }
}

void scaleResistance(TipCurve& curve, double factor) {
    // Only the loads change; the tip movements stay as the shape gives them.
    curve.Q_lb = scaled(curve.Q_lb, factor);
}

} // namespace qarvo::settlement
