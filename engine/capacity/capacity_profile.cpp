/*
 * Builds, for one shaft case, the capacity at every whole-foot tip depth from the depth walk. The
 * constructor sums side resistance increment by increment into two running-sum arrays, one plain
 * and one LRFD-factored. at() then reads a row's side capacity directly at the last increment
 * above the ignored bottom zone. It adds a tip value averaged over points below the tip or, under
 * uplift, the shaft's effective weight. depthCarrying and caseResult both build their rows through
 * at(). The profile holds references to the walk and the project, so both must outlive it.
 */
#include "capacity/capacity_profile.h"

#include "input/soil_type.h"

#include <algorithm>
#include <cmath>

namespace qarvo::capacity {

namespace {

// A base narrower than this takes the tip value at the tip depth itself, with no averaging.
constexpr double kMinimumAveragedBase_ft = 1.0;
// A socket diameter below this counts as not given, and the base diameter sets the averaging width
// instead.
constexpr double kMinimumSocket_ft = 0.001;

bool isLrfd(const input::Project& p) { return p.control.NLRFD == 1; }
// A KCYCL of 2 is the uplift case: the effective weight replaces the tip resistance and FSB
// becomes 1.
bool isUpliftLoading(const input::Project& p) { return p.control.KCYCL == 2; }

} // namespace

// The weight rises linearly to 0.6 at x = 0.5 and falls linearly towards 0 at x = 2. For example,
// x = 0.25 gives 0.3 and x = 0.75 gives 0.6 × 1.25 / 1.5 = 0.5. The point at x = 0 weighs nothing.
double tipAveragingWeight(double x) { return x <= 0.5 ? 1.2 * x : 0.6 * (2.0 - x) / 1.5; }

// With FSB forced to 1 under uplift, QBD and QDN add the effective weight undivided.
CapacityProfile::CapacityProfile(const DepthWalk& walk, const input::Project& project, const ShaftGeometry& shaft)
    : walk_(walk), project_(project), shaft_(shaft), FSB_(isUpliftLoading(project) ? 1.0 : project.FSB) {
    // Entry 0 stays zero, so entry k is the sum of increments 1..k and entry 0 stands for no side
    // resistance at all.
    cumulativeSide_tons_.assign(walk.depths.size() + 1, 0.0);
    cumulativeLrfdSide_tons_.assign(walk.depths.size() + 1, 0.0);
    for (int k = 1; k <= deepest_ft(); ++k) {
        // The increment ending at k ft has its middle at k − 0.5. With TOPLENG 2.3, increments 1
        // and 2 (middles 0.5 and 1.5) are excluded and increment 3 (middle 2.5) counts.
        const double middle_ft = k - 0.5;
        const bool inTopZone = middle_ft < project.shaft.TOPLENG_ft;
        // Each increment is 1 ft long, so its force is the unit side resistance times the
        // perimeter times 1 ft.
        const double side_tons = inTopZone ? 0.0 : depth(k).f_tsf * depth(k).perimeter_ft * 1.0;
        const auto i = static_cast<std::size_t>(k);
        cumulativeSide_tons_[i] = cumulativeSide_tons_[i - 1] + side_tons;
        cumulativeLrfdSide_tons_[i] = cumulativeLrfdSide_tons_[i - 1] + side_tons * layerAt(k).lrfdSideFactor;
    }
}

// The bottom zone is rounded to the nearest whole foot: a tip at 20 ft with BS 1.5 gives 20 − 2 =
// 18. The clamp keeps the result between 0 and the tip depth, even for a negative BS or tip depth.
int lastSideIncrement(int tipDepth_ft, double BS_ft) {
    const double last_ft = tipDepth_ft - nearestWholeFoot_ft(BS_ft);
    return static_cast<int>(std::clamp(last_ft, 0.0, static_cast<double>(std::max(tipDepth_ft, 0))));
}

double CapacityProfile::averagedTip_tons(int k) const {
    // A strong-rock tip averages over the socket width when a socket diameter is given.
    const bool rockTip = layerAt(k).type == input::kStrongRock || layerAt(k).type == input::kStrongRockSideAndBase;
    if (shaft_.baseDiameter_ft < kMinimumAveragedBase_ft)
        return depth(k).QB_tons;
    const double width_ft = rockTip && depth(k).socketDiameter_ft >= kMinimumSocket_ft ? depth(k).socketDiameter_ft
                                                                                      : shaft_.baseDiameter_ft;
    // There is one point per foot below the tip, twice the width truncated. A 3.4 ft base gives 6
    // points, at depths k .. k+5 with x = 0, 1/6 .. 5/6.
    const int n = static_cast<int>(2.0 * width_ft);
    double weighted = 0.0;
    double weights = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = tipAveragingWeight(static_cast<double>(i) / n);
        // A point below the walk takes the last tip value there is.
        weighted += w * depth(std::min(k + i, deepest_ft())).QB_tons;
        weights += w;
    }
    // Since the first point weighs zero, a width under 1 ft (n of 0 or 1) leaves the weights at
    // zero and falls back to the tip value at k.
    return weights > 0.0 ? weighted / weights : depth(k).QB_tons;
}

CapacityAtDepth CapacityProfile::at(int k) const {
    CapacityAtDepth row;
    const double z_ft = k;
    row.depth_ft = z_ft;
    row.volume_cuyd = shaft_.volume_cuyd(z_ft);
    // The side capacity of a tip at k stops at the last increment above the ignored bottom zone.
    const auto last = static_cast<std::size_t>(lastSideIncrement(k, project_.shaft.BS_ft));
    row.QS_tons = cumulativeSide_tons_[last];
    row.lrfdQS_tons = cumulativeLrfdSide_tons_[last];
    if (isUpliftLoading(project_)) {
        row.QB_tons = shaft_.effectiveWeight_tons(z_ft, project_.waterTable_ft);
        row.lrfdQB_tons = row.QB_tons;
    } else {
        row.QB_tons = averagedTip_tons(k);
        row.lrfdQB_tons = row.QB_tons * layerAt(k).lrfdTipFactor;
    }
    row.QU_tons = row.QS_tons + row.QB_tons;
    row.lrfdQU_tons = row.lrfdQS_tons + row.lrfdQB_tons;
    // QBD divides only the tip by FSB, while QDN also divides the side by FST.
    row.QBD_tons = row.QS_tons + row.QB_tons / FSB_;
    row.QDN_tons = row.QS_tons / project_.FST + row.QB_tons / FSB_;
    // Ranked per volume of concrete in both forms: QU per cubic yard (ASD) or
    // LRFD QU per cubic yard (LRFD).
    const double ranked = isLrfd(project_) ? row.lrfdQU_tons : row.QU_tons;
    // A zero volume ranks as 0 instead of dividing by zero.
    row.QUPerVolume = row.volume_cuyd > 0.0 ? ranked / row.volume_cuyd : 0.0;
    return row;
}

double CapacityProfile::designCapacity_tons(const CapacityAtDepth& row) const {
    return isLrfd(project_) ? row.lrfdQU_tons : row.QDN_tons;
}

// This is a linear scan that builds every row up to the first carrying one. The test is strict, so
// a row exactly equal to the load does not carry it.
int CapacityProfile::depthCarrying(double designLoad_tons) const {
    for (int k = 1; k <= deepest_ft(); ++k)
        if (designCapacity_tons(at(k)) > designLoad_tons)
            return k;
    return 0;
}

CaseResult CapacityProfile::caseResult(double caseLength_ft) const {
    CaseResult r;
    r.shaft = shaft_;
    r.length_ft = caseLength_ft;
    // The 0.001 lets a length such as 29.9996 give 30 rows; the row count is also capped at the
    // deepest walked foot.
    const int rows = std::min(static_cast<int>(std::floor(caseLength_ft + 0.001)), deepest_ft());
    for (int k = 1; k <= rows; ++k) {
        r.table.push_back(at(k));
        r.sideTable.push_back({static_cast<double>(k), depth(k).f_tsf});
    }
    r.strengthProfile = walk_.strength;
    r.lastEffectiveStress_psf = walk_.lastEffectiveStress_psf;
    r.lastStressDepth_ft = deepest_ft();
    // With no rows, the tip layer, tip type and capacities keep their defaults.
    if (rows == 0)
        return r;
    r.tipLayer = depth(rows).layer;
    r.tipType = layerAt(rows).type;
    r.ultimateSide_tons = r.table.back().QS_tons;
    // Under uplift, QB holds the effective weight, so no tip resistance is reported.
    r.ultimateTip_tons = isUpliftLoading(project_) ? 0.0 : r.table.back().QB_tons;
    const int lastSide = lastSideIncrement(rows, project_.shaft.BS_ft);
    for (int layer = 0; layer <= r.tipLayer; ++layer) {
        const input::Layer& l = walk_.layers[static_cast<std::size_t>(layer)];
        // A layer's side resistance is read no deeper than the last side increment, so a layer
        // ending inside the bottom zone shows the side at that zone's top.
        const int reached = std::min(static_cast<int>(l.bottom_ft), rows);
        r.shaftLayers.push_back(
            {l.type, static_cast<double>(reached), cumulativeSide_tons_[static_cast<std::size_t>(std::min(reached, lastSide))]});
    }
    return r;
}

// The returned sum includes the first weak-rock increment itself.
double CapacityProfile::sideAtFirstWeakRock_tons() const {
    for (int k = 1; k <= deepest_ft(); ++k)
        if (layerAt(k).type == input::kWeakRock)
            return cumulativeSide_tons_[static_cast<std::size_t>(k)];
    return 0.0;
}

} // namespace qarvo::capacity
