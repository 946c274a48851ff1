// Conversion of a project's values to the engine's internal units: feet,
// pounds per square foot (psf), pounds per cubic foot (pcf), tons of
// 2000 lb, and tons per square foot (tsf) for the rock moduli and the copy
// of the concrete modulus used by the rock methods.
//
// The SI factors are the engine's own rounded ones; the report converts
// internal values back with the same factors, so an SI user sees the values
// entered. Angles, blow counts, ratios, beta, Ko, m, alpha, Nc, RQD,
// Poisson's ratio and the resistance factors are not converted. The
// concrete slump is not converted either: it stays in the project's units
// (in / m) and the weak-rock method converts it where it uses it.
#pragma once

#include "input/project_input.h"
#include "input/unit_factors.h"

namespace qarvo::input {

using units::kFeetPerMetre;
using units::kPcfPerKNPerCubicMetre;
using units::kPsfPerKPa;
using units::kTonsPerKN;

// Multipliers from the project's units to internal units, by kind of quantity.
struct UnitFactors {
    double length = 1.0;     // ft or m -> ft
    double unitWeight = 1.0; // pcf or kN/m3 -> pcf
    double stress = 1.0;     // psf or kPa -> psf
    double force = 1.0;      // tons or kN -> tons
    double modulus = 1.0;    // psi or kPa -> tsf
};

UnitFactors internalUnitFactors(UnitSystem units);

// One end of a layer in internal units: lengths in ft, unit weight in pcf,
// strengths and the side and end-bearing limits in psf, moduli in tsf.
LayerEnd toInternalUnits(const LayerEnd& end, const UnitFactors& factors);

// Internal values back in SI units with the same factors, for the report,
// the result files and the results handed to callers.
constexpr double metresFromFeet(double ft) { return ft / kFeetPerMetre; }
constexpr double kNFromTons(double tons) { return tons / kTonsPerKN; }
constexpr double kPaFromPsf(double psf) { return psf / kPsfPerKPa; }
constexpr double kNPerCubicMetreFromPcf(double pcf) { return pcf / kPcfPerKNPerCubicMetre; }
constexpr double cubicMetresFromCubicYards(double cuyd) { return cuyd / units::kCubicYardsPerCubicMetre; }
constexpr double kNPerCubicMetreFromTonsPerCubicYard(double v) {
    return v / units::kTonsPerCubicYardPerKNPerCubicMetre;
}

} // namespace qarvo::input
