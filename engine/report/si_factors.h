// Conversion of the engine's internal values back to SI units for the
// report and the result files, with the same factors the input was
// converted with.
#pragma once

#include "input/unit_conversion.h"

namespace qarvo::report {

using input::cubicMetresFromCubicYards;
using input::kNFromTons;
using input::kNPerCubicMetreFromPcf;
using input::kNPerCubicMetreFromTonsPerCubicYard;
using input::kPaFromPsf;
using input::metresFromFeet;
using units::kCubicYardsPerCubicMetre;
using units::kTonsPerCubicYardPerKNPerCubicMetre;

} // namespace qarvo::report
