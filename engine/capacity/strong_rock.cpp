/*
 * Computes side and tip resistance for rock sockets in strong rock. Both strongRockSide and
 * strongRockTipForce_tons take a profile layer and a soil type, and neither keeps any state
 * between calls. strongRockSide picks a coefficient and a rock term from the governing strength,
 * and the caller turns these into a unit side resistance. strongRockTipForce_tons multiplies the
 * rock strength by the spacing coefficient from the anonymous helper, adding any warnings to the
 * caller's list.
 */
#include "capacity/strong_rock.h"

#include "capacity/capacity_constants.h"

#include <algorithm>
#include <cmath>

namespace qarvo::capacity {

namespace {

constexpr double kWeakRockLimit_psf = 40320.0;        // 280 psi
constexpr double kEndBearingRockLimit_psf = 144000.0; // 1000 psi
constexpr double kWeakRockCoefficient = 0.15;
constexpr double kStrongRockCoefficient = 2.5;
// 3 × π / 4: three times the allowable pressure, over the socket area.
constexpr double kUltimateOverAllowableTimesQuarterPi = 2.3562;

// The smaller of the rock's and the concrete's compressive strength.
double governingStrength_psf(const input::LayerEnd& layer) {
    return std::min(layer.rockStrength, layer.concreteStrength);
}

// Example: spacing 2 ft, socket 2 ft and aperture 0 give (3 + 1) / (10 × 1) = 0.4; spacing 3 ft,
// socket 3 ft and aperture 0.01 ft give 4 / (10 √2) ≈ 0.283.
double spacingCoefficientKsp(const input::LayerEnd& layer, double socketDiameter_ft,
                             Warnings& warnings) {
    double aperture_ft = layer.discontinuityThickness;
    if (aperture_ft < 0.0) {
        warnValueReplaced(warnings, "thickness of discontinuities", aperture_ft, "ft",
                          "is negative", 0.0);
        aperture_ft = 0.0;
    }
    const double spacing_ft = layer.discontinuitySpacing;
    if (spacing_ft <= 0.0) {
        warnValue(warnings, "spacing of discontinuities", spacing_ft, "ft",
                  "is not positive; Ksp is taken at its limit for closely spaced "
                  "discontinuities");
        // As the spacing goes to zero, the numerator tends to 3. The denominator stays 10 when the
        // aperture is zero but grows without bound when it is open, so the result is 0.3 or 0.
        return aperture_ft > 0.0 ? 0.0 : 3.0 / 10.0;
    }
    return (3.0 + spacing_ft / socketDiameter_ft) /
           (10.0 * std::sqrt(1.0 + 300.0 * aperture_ft / spacing_ft));
}

} // namespace

// The weak-rock test comes first, so type 4 rock at or below 280 psi still carries side
// resistance. Example: qu 57600 psf is 400 psi, √400 = 20 psi, and 20 × 144 gives a rock term of
// 2880 psf.
StrongRockSide strongRockSide(SoilType type, const input::LayerEnd& layer, bool compression) {
    const double qu_psf = governingStrength_psf(layer);
    if (qu_psf <= kWeakRockLimit_psf)
        return {kWeakRockCoefficient, qu_psf};
    // The coefficient is kept at 2.5 with a zero rock term, so the unit side resistance comes out
    // as zero. Uplift is not caught here and keeps the rock term.
    if (type == SoilType::StrongRockSideOrTip && compression && qu_psf > kEndBearingRockLimit_psf)
        return {kStrongRockCoefficient, 0.0};
    return {kStrongRockCoefficient, std::sqrt(qu_psf / kPsfPerPsi) * kPsfPerPsi};
}

// The force uses layer.rockStrength on its own, while the type-4 cut-off uses the smaller of the
// rock and concrete strengths. Example: 144 tsf × 2.3562 × 3² × Ksp 0.4 ≈ 1221 tons.
double strongRockTipForce_tons(SoilType type, const input::LayerEnd& layer,
                               double socketDiameter_ft, Warnings& warnings) {
    if (type == SoilType::StrongRockSideOrTip &&
        governingStrength_psf(layer) <= kEndBearingRockLimit_psf)
        return 0.0;
    const double Ksp = spacingCoefficientKsp(layer, socketDiameter_ft, warnings);
    return layer.rockStrength / kPsfPerTsf * kUltimateOverAllowableTimesQuarterPi *
           socketDiameter_ft * socketDiameter_ft * Ksp;
}

} // namespace qarvo::capacity
