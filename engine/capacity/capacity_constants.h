// Unit conversions and physical constants shared by the unit side and tip
// resistance methods, with the values the engine has always used.
#pragma once

namespace qarvo::capacity {

// Angles enter in degrees and are turned into radians by dividing by this.
inline constexpr double kDegreesPerRadian = 57.29;

inline constexpr double kPsfPerTsf = 2000.0;
inline constexpr double kPsfPerPsi = 144.0;
inline constexpr double kMPerFt = 0.3048;

inline constexpr double kWaterUnitWeight_pcf = 62.4;

// Perimeter of a circle: kPi × diameter; area: kQuarterPi × diameter².
inline constexpr double kPi = 3.142;
inline constexpr double kQuarterPi = 0.7854;

} // namespace qarvo::capacity
