// Units of the load-transfer analysis. The capacity computation works in
// ft, tons and tsf; the load-transfer curves and the load-settlement solver
// work in in, lb and psi whatever the project's unit system, and their
// results are converted to the report's units (tons and in, or kN and m)
// only when they are written. The factors are the engine's own rounded ones.
#pragma once

#include "capacity/capacity_constants.h"

namespace qarvo::settlement {

using units::kInchesPerFoot;
using units::kPoundsPerTon;
using units::kPsiPerTsf;

// The concrete modulus of an SI project is read in kPa.
using units::kKPaPerPsi;

// Report and plot data: loads in kN, movements in m.
using units::kInchesPerMetre;
using units::kKNPerPound;

// Load distribution file: depths in m, loads in kN. The t-z and Q-w curve
// files give depths and movements in m with the same factor.
using units::kMetresPerInch;
using units::kPoundsPerKN;

// t-z curve files: unit load transfer in kPa.
using units::kKPaPerPsiCurves;

// Design charts in SI: lengths and diameters in m, loads in kN.
using units::kPoundsPerKNCharts;

// The load-settlement analysis takes the shaft's perimeter as 3.1416 D and
// its cross-section as 0.7854 D^2 (the capacity computation's perimeter
// uses 3.142).
inline constexpr double kPerimeterPi = units::kPiOfLoadTransfer;
using units::kQuarterPi;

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
