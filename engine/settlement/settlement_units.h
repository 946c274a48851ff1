// Units of the load-transfer analysis. The capacity computation works in
// ft, tons and tsf; the load-transfer curves and the load-settlement solver
// work in in, lb and psi whatever the project's unit system, and their
// results are converted to the report's units (tons and in, or kN and m)
// only when they are written. The factors are the engine's own rounded ones.
#pragma once

#include "capacity/capacity_constants.h"

namespace qarvo::settlement {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kPoundsPerTon = 2000.0;
inline constexpr double kPsiPerTsf = capacity::kPsfPerTsf / capacity::kPsfPerPsi; // 2000 / 144

// The concrete modulus of an SI project is read in kPa.
inline constexpr double kKPaPerPsi = 6.894;

// Report and plot data: loads in kN, movements in m.
inline constexpr double kKNPerPound = 4.448 / 1000.0;
inline constexpr double kInchesPerMetre = 39.37;

// Load distribution file: depths in m, loads in kN. The t-z and Q-w curve
// files give depths and movements in m with the same factor.
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kPoundsPerKN = 224.8;

// t-z curve files: unit load transfer in kPa.
inline constexpr double kKPaPerPsiCurves = 6.895;

// Design charts in SI: lengths and diameters in m, loads in kN.
inline constexpr double kPoundsPerKNCharts = 224.82;

// The load-settlement analysis takes the shaft's perimeter as 3.1416 D and
// its cross-section as 0.7854 D^2 (the capacity computation's perimeter
// uses 3.142).
inline constexpr double kPerimeterPi = 3.1416;
inline constexpr double kQuarterPi = capacity::kQuarterPi;

constexpr double inches(double ft) {
    return ft * kInchesPerFoot;
}
constexpr double pounds(double tons) {
    return tons * kPoundsPerTon;
}
constexpr double psi(double tsf) {
    return tsf * kPsiPerTsf;
}

} // namespace qarvo::settlement
