// What an engineer reads first of each shaft case of a run, in the
// project's units (English: ft, tons, in; SI: m, kN, m): its shaft, the
// capacity at its tip, the length found for a design load, the settlement
// at the design load read from each load-settlement curve, how the case
// ended and how many warnings and errors it gave.
#pragma once

#include "api/analysis.h"
#include "settlement/settlement_output.h"

#include <optional>
#include <string>
#include <vector>

namespace qarvo::api {

// The load the settlement is read at: the design load of a project that
// asks for the length carrying it; otherwise the design capacity at the
// shaft's tip, allowable (ASD, QDN) or factored (LRFD).
enum class SettlementLoadBasis { DesignLoad, AllowableCapacity, FactoredCapacity };

struct SettlementReading {
    std::string curve;              // "trend", "upper-bound", "lower-bound" or "rock tip"
    std::optional<double> movement; // none: the load lies beyond the computed curve
};

struct CaseSummary {
    int number = 0;
    double diameter = 0.0;
    double baseDiameter = 0.0;
    double length = 0.0;
    // False when no depth of the profile carries the design load; the
    // capacity values are then those of the deepest depth reached, if any.
    bool lengthFound = true;
    bool designLoadAsked = false; // the length is the one found for the design load
    double QS = 0.0;
    double QB = 0.0;              // the effective weight WT in uplift
    double QU = 0.0;
    double designCapacity = 0.0;  // QDN (ASD) or the factored QU (LRFD)
    double volume = 0.0;          // of concrete: cubic yards, or cubic metres in SI
    double settlementLoad = 0.0;
    SettlementLoadBasis settlementBasis = SettlementLoadBasis::AllowableCapacity;
    std::vector<SettlementReading> settlements;
    output::ResultCode code = output::ResultCode::Normal;
    int warnings = 0; // warnings, notices and rock messages
    int errors = 0;
};

// The top movement at `load` on the curve through (0, 0) and `rows`, by
// linear interpolation on the first segment that reaches the load; none
// when no point of the curve reaches it.
std::optional<double> movementAtLoad(const std::vector<settlement::LoadSettlementOutput>& rows,
                                     double load);

CaseSummary summariseCase(const CaseAnalysis& analysis, const Project& project);

// Every case of the run, in the order analysed. The messages of the run
// before its first case, and `readWarnings` (what the reading of the
// project replaced or estimated), count with the first case.
std::vector<CaseSummary> summariseCases(const RunResults& results, const Project& project,
                                        const std::vector<output::RunMessage>& readWarnings = {});

} // namespace qarvo::api
