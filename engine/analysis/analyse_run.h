// The analysis of a project: its shaft cases (every diameter and length to
// analyse) computed on a few threads, in batches that are combined in case
// order, so that the results do not depend on the number of threads. What
// the cases of a run share is carried from case to case in that order: the
// side resistance above the first weak rock met, the case that ends the run,
// the most efficient shaft, the design charts and the last load-transfer
// pass. Touches no file and keeps no state between calls.
#pragma once

#include "analysis/run_results.h"
#include "input/project.h"
#include "settlement/load_transfer_curves.h"

#include <vector>

namespace qarvo::analysis {

struct AnalysisOptions {
    // False: the capacity of every case only, without the load-settlement
    // passes, the rock-tip methods and the design charts.
    bool settlement = true;
    // 0: QARVO_THREADS from the environment, else the machine's cores.
    int threads = 0;
    // Compute the run's last load-transfer pass again with every segment,
    // for the working listing.
    bool workingPass = false;
    // Multipliers of the side and of the tip resistance of the trend
    // load-settlement pass: of the unit transfer of its t-z curves and of
    // the tip load of its Q-w curve, not of their movements. The design
    // charts, which come from the trend pass, follow them; the capacity,
    // the upper and lower bound passes, the additional t-z curves and the
    // rock-tip methods do not. Each from 0.2 to 5 (kLeastResistanceFactor,
    // kGreatestResistanceFactor): the analysis refuses others with
    // std::invalid_argument rather than analyse with a factor not asked for.
    settlement::ResistanceFactors trendFactors{};
};

// Receives the run's messages before its first case, then the cases one by
// one in case order, each once it is complete; the analysis then keeps none
// of them. Called on the thread that called the analysis.
class RunConsumer {
public:
    virtual ~RunConsumer() = default;
    virtual void runStarted(const std::vector<output::RunMessage>& messages) = 0;
    virtual void caseAnalysed(CaseAnalysis&& c) = 0;
};

// The results with every case.
RunResults analyseRun(const input::Project& project, const AnalysisOptions& options);

// The results without cases, which go to `consumer` instead: the memory
// held stays that of a few batches of cases, whatever the number of cases.
RunResults analyseRun(const input::Project& project, const AnalysisOptions& options, RunConsumer& consumer);

} // namespace qarvo::analysis
