// The report section "ADDITIONAL TZ CURVES" of a run's first case, with the
// curves of the trend, upper-bound and lower-bound lines, and the trend
// curves in the t-z curve data file ahead of the ordinary t-z curves. A
// depth beyond the strength profile ends the section with its warning.
#pragma once

#include "input/project_input.h"
#include "output/run_files.h"
#include "report/finite_guard.h"
#include "settlement/additional_tz_curves.h"

namespace qarvo::report {

void writeAdditionalTzCurves(output::RunFiles& run, const settlement::AdditionalTzCurves& curves,
                             input::UnitSystem units, FiniteGuard& finite);

} // namespace qarvo::report
