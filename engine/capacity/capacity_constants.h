// Unit conversions and physical constants shared by the unit side and tip
// resistance methods, with the values the engine has always used.
#pragma once

#include "input/unit_factors.h"

namespace qarvo::capacity {

// Angles enter in degrees and are turned into radians by dividing by this.
using units::kDegreesPerRadian;

using units::kPsfPerPsi;
using units::kPsfPerTsf;
inline constexpr double kMPerFt = units::kMetresPerFoot;

inline constexpr double kWaterUnitWeight_pcf = 62.4;

// Perimeter of a circle: kPi × diameter; area: kQuarterPi × diameter².
inline constexpr double kPi = units::kPiOfCapacity;
using units::kQuarterPi;

} // namespace qarvo::capacity
