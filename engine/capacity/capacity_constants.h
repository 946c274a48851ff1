// Unit conversions and physical constants shared by the unit side and tip
// resistance methods, with the values the engine has always used.
#pragma once

#include "input/effective_stress.h"
#include "input/unit_factors.h"

namespace qarvo::capacity {

// Angles enter in degrees and are turned into radians by dividing by this.
using units::kDegreesPerRadian;

using units::kPsfPerPsi;
using units::kPsfPerTsf;
inline constexpr double kMPerFt = units::kMetresPerFoot;

using input::kWaterUnitWeight_pcf;

// Perimeter of a circle: kPi × diameter; area: kQuarterPi × diameter².
inline constexpr double kPi = units::kPiOfCapacity;
using units::kQuarterPi;

} // namespace qarvo::capacity
