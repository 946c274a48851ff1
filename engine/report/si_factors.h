// Conversion of the engine's internal values back to SI units for the
// report and the result files, with the same factors the input was
// converted with.
#pragma once

#include "input/unit_conversion.h"

namespace qarvo::report {

using units::kCubicYardsPerCubicMetre;
using units::kTonsPerCubicYardPerKNPerCubicMetre;

constexpr double metresFromFeet(double ft) { return ft / input::kFeetPerMetre; }
constexpr double kNFromTons(double tons) { return tons / input::kTonsPerKN; }
constexpr double kPaFromPsf(double psf) { return psf / input::kPsfPerKPa; }
constexpr double kNPerCubicMetreFromPcf(double pcf) { return pcf / input::kPcfPerKNPerCubicMetre; }
constexpr double cubicMetresFromCubicYards(double cuyd) { return cuyd / kCubicYardsPerCubicMetre; }
constexpr double kNPerCubicMetreFromTonsPerCubicYard(double v) { return v / kTonsPerCubicYardPerKNPerCubicMetre; }

} // namespace qarvo::report
