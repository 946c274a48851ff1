// The capacity analysis of a run: one case per shaft diameter and length
// to analyse, each walked from the ground surface in one-foot increments,
// its capacity table written to the report, its result handed to what
// follows a case (the load-settlement analyses), and at the end the most
// efficient shaft among the cases.
#pragma once

#include "capacity/case_follow_up.h"
#include "entry/run_context.h"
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
// The notes receive a line when a count is over its limit.
std::vector<ShaftCase> shaftCases(const input::Project& project, std::vector<std::string>& notes);

output::ResultCode runCapacityAnalysis(const input::Project& project, entry::RunContext& run, CaseFollowUp& followUp);

} // namespace qarvo::capacity
