// The block of one shaft case in the plot data file: the head (number of
// curves of the run, number of points, number of load-settlement kinds),
// two fixed points at the ground surface, one record per computation depth
// (depth, ultimate side, tip and total resistance, design side, tip and
// total resistance) and the load-settlement rows of every kind. Depths in
// ft or m, forces in tons or kN, movements in in or m.
#pragma once

#include "capacity/case_result.h"
#include "output/output_file.h"
#include "input/project.h"
#include "report/finite_guard.h"
#include "report/settlement_results.h"

#include <array>
#include <vector>

namespace qarvo::report {

// NKINDS of a case analysed by the trend, upper- and lower-bound passes; a
// tip in rock has one kind of rows and NKINDS 0.
inline constexpr int kThreeKinds = 3;
inline constexpr int kRockTipKinds = 0;

// Cases that get a block: all of them, except that with design charts only
// those of the full shaft length do (the shorter ones feed the charts).
bool hasPlotBlock(const input::Project& project, int lengthIndex);

// The number of blocks the run writes, for the head: every block gives the
// run's count, except with multiple lengths (lengths from the longest down),
// where a block gives the count of blocks from itself on.
int plotCurveCount(const input::Project& project, int blocksInRun, int blocksBefore);

// The seven values of a depth record.
std::array<double, 7> plotDepthRecord(const input::Project& project,
                                      const capacity::CapacityAtDepth& row);

struct PlotCaseBlock {
    int curveCount = 0; // NCURVES
    int kinds = kThreeKinds;
    // The load-settlement rows of each kind in order; each set is written as
    // fifteen rows, missing ones as zeros.
    std::vector<std::vector<LoadSettlementOutput>> rowSets;
};

void writePlotCaseBlock(output::OutputFile& plot, const input::Project& project,
                        const capacity::CaseResult& shaft, const PlotCaseBlock& block,
                        FiniteGuard& finite);

} // namespace qarvo::report
