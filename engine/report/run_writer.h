// The run's files written from the results of its analysis: the run notes
// and the report with the messages of the run and of every case where they
// belong, each case's capacity table, load-settlement tables, curve files
// and block of the plot data file in case order, and after the last case
// the most efficient shaft, the design charts and the working listing.
#pragma once

#include "analysis/run_results.h"
#include "input/project.h"
#include "output/run_files.h"
#include "report/curve_files.h"
#include "report/rock_message_file.h"

namespace qarvo::report {

class RunWriter {
public:
    RunWriter(output::RunFiles& run, const input::Project& project);

    // What comes before the first case: the run's messages, the head of the
    // t-z listing and the heading of the computation results.
    void writeRunStart(const std::vector<output::RunMessage>& messages);
    void writeCase(const analysis::CaseAnalysis& c);
    void writeRunEnd(const analysis::RunResults& results);

private:
    void writeSettlement(const analysis::CaseAnalysis& c, FiniteGuard& finite);
    bool writeFirstCaseCurves(const settlement::CaseSettlement& s, FiniteGuard& finite);
    bool writeSoilTip(const analysis::CaseAnalysis& c, std::vector<std::vector<LoadSettlementOutput>>& rowSets,
                      FiniteGuard& finite);
    void writeNotes(const std::vector<output::RunMessage>& messages);
    void writeFiniteWarning(const FiniteGuard& finite, const std::string& what);

    output::RunFiles& run_;
    const input::Project& project_;
    CurveFiles curveFiles_;
    RockMessageFile rockMessages_;
    bool curveOutput_ = false;  // the run's first case was analysed with the load-transfer method
    int plotBlocksInRun_ = 0;
    int plotBlocksWritten_ = 0;
};

} // namespace qarvo::report
