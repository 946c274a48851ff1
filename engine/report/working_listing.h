// TZDATA.DAT, the working listing of a load-settlement pass: its t-z
// curves, its Q-w curve at the first length of the run, and for every
// assumed tip movement the load, load transfer and movement of every
// segment from the tip up. Every pass rewrites it, so after a run it holds
// the last pass of the last shaft analysed with the load-transfer method.
// Nothing reads it back. Its numbers are in the analysis' units (in, lb,
// psi) except the curves of an SI project (m, kPa) and the Q-w rows (report
// units), while its unit labels are those of the project.
#pragma once

#include "input/project_input.h"
#include "report/settlement_results.h"

namespace qarvo::report {

inline constexpr const char* kWorkingListingFile = "TZDATA.DAT";

void writeWorkingListing(const LoadSettlementPass& pass, input::UnitSystem units, bool firstLength);

} // namespace qarvo::report
