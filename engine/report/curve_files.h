// The curve files a load-settlement pass writes besides the report: the
// t-z listing (.kv8z) and t-z curve data (.kv8t) of the first shaft, its
// load distribution (.kv8l), and the Q-w listing (.kv8w), Q-w curve data
// (.kv8q) and curve count (TZDIAM.DAT) of the first length of every
// diameter. The run appends .kv8t, TZDIAM.DAT, .kv8q and .kv8l to the plot
// data file, whose reader takes the curve sections as a whole: they are
// written only when the run's first case was analysed with the
// load-transfer method.
#pragma once

#include "capacity/case_result.h"
#include "output/run_files.h"
#include "input/project_input.h"
#include "report/finite_guard.h"
#include "report/settlement_results.h"

#include <string>

namespace qarvo::report {

inline constexpr const char* kQwCurveCountFile = "TZDIAM.DAT";

// Which curves of a pass go to the curve files.
struct CurveFileScope {
    bool qwCurve = false;  // the first length of a diameter
    bool tzCurves = false; // the first shaft of the run
};

class CurveFiles {
public:
    CurveFiles(output::RunFiles& run, input::UnitSystem units) : run_(run), units_(units) {}

    // The head of the t-z listing after its banner and time stamp: the
    // project title and the note on the curve data.
    void writeListingHead(const std::string& title);

    // The headings of the listings, "QW CURVE DATA" (.kv8w) and "TZ CURVE
    // DATA" (.kv8z), written before the first pass of the run.
    void writeHeadings();

    // The pass's lines in every file of its scope. A pass whose curves
    // could not be built leaves its result title only.
    void writePass(const capacity::CaseResult& shaft, const LoadSettlementPass& pass,
                   CurveFileScope scope, FiniteGuard& finite);

private:
    void writePassTitles(const capacity::CaseResult& shaft, CurveKind kind, CurveFileScope scope);
    void writeTzCurves(const LoadSettlementPass& pass, FiniteGuard& finite);
    void writeQwCurve(const capacity::CaseResult& shaft, const LoadSettlementPass& pass,
                      FiniteGuard& finite);
    void writeLoadDistribution(const LoadSettlementPass& pass, FiniteGuard& finite);

    output::RunFiles& run_;
    input::UnitSystem units_;
    int qwCurveCount_ = 0; // Q-w curves in the .kv8q file
};

} // namespace qarvo::report
