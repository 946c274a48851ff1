// The cases of a run, one per shaft diameter and length to analyse, and
// the capacity of one case: the profile walked from the ground surface in
// one-foot increments for the case's shaft, its capacity table down to the
// case's length or to the length that carries the design load, and the
// messages met on the way.
#pragma once

#include "capacity/case_result.h"
#include "capacity/depth_walk.h"
#include "input/project.h"

#include <vector>

namespace qarvo::capacity {

inline constexpr int kMaxDiameters = 20;
inline constexpr int kMaxLengths = 100;
inline constexpr double kDiameterStep_ft = 0.5;

// One case to analyse: a stem diameter and, unless the length is to be found
// for the design load, a shaft length; with 1-based indices of both.
struct ShaftCase {
    double diameter_ft = 0.0;
    double length_ft = 0.0;  // 0: find the length that carries the design load
    int diameterIndex = 1;
    int lengthIndex = 1;
};

// The cases of a run in the order they are analysed: every diameter from
// the smallest up; with multiple lengths the first diameter at every length
// from the longest down; with design charts every diameter at every length.
// A count over its limit adds a warning to `messages`.
std::vector<ShaftCase> shaftCases(const input::Project& project, std::vector<output::RunMessage>& messages);

struct CaseCapacity {
    // False when no depth of the profile carries the design load: the run
    // needs another soil layer, and `result` holds the case's shaft only.
    bool lengthFound = true;
    CaseResult result;
    CaseMessages messages;
    // The cumulative side resistance at the end of the first weak-rock
    // increment of the case (0 when it has none); the run keeps the first
    // one met in `result.sideAboveWeakRock_tons` of this and later cases.
    double sideAtFirstWeakRock_tons = 0.0;
};

// The capacity of case number `caseNumber` (1-based).
CaseCapacity caseCapacity(const input::Project& project, const ShaftCase& shaftCase, int caseNumber);

// Below this the side resistance above the weak rock counts as not yet met.
inline constexpr double kSideAboveWeakRockMet_tons = 0.00001;

} // namespace qarvo::capacity
