// Capacity against depth for one shaft case: from the depth walk, the
// ultimate side, tip and total capacity of a shaft whose tip stands at any
// whole foot, with its allowable (ASD) or factored (LRFD) values, or its
// effective weight in place of the tip under uplift.
//
// Side resistance accumulates increment by increment; the ignored top
// portion and the ignored bottom portion above the tip take nothing. An
// increment belongs to the top zone when its middle lies in it; the bottom
// zone counts in whole feet like the layer bottoms (a fraction of 0.5 or
// more goes up) and excludes that many increments above the tip. The tip resistance of a base of
// 1 ft or more is averaged over the points below the tip, weighted up to
// the middle and down below it.
#pragma once

#include "capacity/case_result.h"
#include "capacity/depth_walk.h"
#include "input/project.h"

#include <vector>

namespace qarvo::capacity {

// The deepest increment that still carries side resistance for a tip at
// tipDepth_ft (0 when the ignored bottom reaches the surface).
int lastSideIncrement(int tipDepth_ft, double BS_ft);

class CapacityProfile {
public:
    CapacityProfile(const DepthWalk& walk, const input::Project& project, const ShaftGeometry& shaft);

    // The deepest whole foot the walk reached.
    int deepest_ft() const { return static_cast<int>(walk_.depths.size()); }

    // The capacity table row of a shaft whose tip is at depth k (1 .. deepest).
    CapacityAtDepth at(int tipDepth_ft) const;

    // The design capacity of a row: LRFD QU in LRFD form, QDN in ASD form.
    double designCapacity_tons(const CapacityAtDepth& row) const;

    // The first depth whose design capacity exceeds the load; 0 when none does.
    int depthCarrying(double designLoad_tons) const;

    // The case's result for a shaft whose tip is at caseLength_ft: the rows
    // 1 .. floor(length + 0.001) and what the load-settlement analyses need.
    CaseResult caseResult(double caseLength_ft) const;

    // The cumulative side resistance at the end of the first weak-rock
    // increment of the walk; 0 without weak rock.
    double sideAtFirstWeakRock_tons() const;

private:
    double averagedTip_tons(int tipDepth_ft) const;
    const WalkDepth& depth(int k) const { return walk_.depths[static_cast<std::size_t>(k - 1)]; }
    const input::Layer& layerAt(int k) const { return walk_.layers[static_cast<std::size_t>(depth(k).layer)]; }

    const DepthWalk& walk_;
    const input::Project& project_;
    ShaftGeometry shaft_;
    double FSB_ = 1.0;
    std::vector<double> cumulativeSide_tons_;      // [k]: side of increments 1 .. k, top zone excluded
    std::vector<double> cumulativeLrfdSide_tons_;
};

// Tip resistance averaging weight of point x = i / n below the tip.
double tipAveragingWeight(double x);

} // namespace qarvo::capacity
