// A calibration as the command line prints it: a plain table for a reader
// and a JSON object for scripts, both in the project's curve units and
// independent of the locale.
#pragma once

#include "calibration.h"

#include <string>

namespace qarvo::loadtest {

// The factors, the misfits, the points used, the analyses and the
// calibrated trend curve under the heading `title`.
std::string calibrationTable(const CalibrationResult& result, const std::string& title);

// {"case", "side_factor", "tip_factor", "rms_before", "rms_after",
// "points_used", "points_beyond_curve", "analyses", "converged",
// "units": {"load", "movement"}, "calibrated": [[load, movement], ...]}
// on one line.
std::string calibrationJson(const CalibrationResult& result);

} // namespace qarvo::loadtest
