/*
 * Evaluates the decomposed rock method at one depth. decomposedRockState runs first: it fixes the
 * blow count, the socket diameter and the effective stress, clamping a negative N and a
 * non-positive stress to zero with a warning. The side and tip formulas then read that state. Both
 * return 0 for a zero stress, so their divisions by the stress never see zero.
 */
#include "capacity/decomposed_rock.h"

#include "capacity/capacity_constants.h"

#include <cmath>

namespace qarvo::capacity {

namespace {

// A socket diameter below this counts as not given and is replaced by the run's minimum diameter.
constexpr double kMinimumSocketDiameter_ft = 0.001;
constexpr double kAtmosphericPressure_psf = 2115.7;
// 0.2 × atmospheric pressure: the blow count normalised by σ' / pa.
constexpr double kBlowCountStressScale_psf = 423.14;
constexpr double kTipCoefficient = 1.68539;

double meanUnitWeight_pcf(const LayerUnitWeights& layer) {
    return (layer.unitWeightTop_pcf + layer.unitWeightBottom_pcf) / 2.0;
}

double thickness_ft(const LayerUnitWeights& layer) {
    return layer.bottom_ft - layer.top_ft;
}

// Total stress at the middle of the last layer less the pore pressure there.
double midLayerEffectiveStress_psf(std::span<const LayerUnitWeights> layers, double waterTable_ft) {
    // The last layer contributes half its thickness and each layer above it its full thickness.
    // With 0–10 ft at a mean of 120 pcf and 10–20 ft at 130 pcf, the stress is 1200 + 650 = 1850
    // psf at 15 ft.
    const LayerUnitWeights& self = layers.back();
    double stress_psf = meanUnitWeight_pcf(self) * thickness_ft(self) / 2.0;
    // first() requires a non-empty span; the only caller passes at least the layer itself.
    for (const LayerUnitWeights& above : layers.first(layers.size() - 1))
        stress_psf += meanUnitWeight_pcf(above) * thickness_ft(above);
    const double middle_ft = (self.top_ft + self.bottom_ft) / 2.0;
    // Pore pressure is subtracted only when the middle lies below the water table.
    if (middle_ft > waterTable_ft)
        stress_psf -= kWaterUnitWeight_pcf * (middle_ft - waterTable_ft);
    return stress_psf;
}

double frictionAngle_rad(const DecomposedRockState& state) {
    const double relativeStress = state.effectiveStress_psf / kAtmosphericPressure_psf;
    // A blow count of zero gives an angle of zero, which makes the side stress zero.
    return std::atan(std::pow(state.N / (12.2 + 20.3 * relativeStress), 0.34));
}

double normalisedBlowCount(const DecomposedRockState& state) {
    // This divides by the stress; every caller has already returned for a stress of zero.
    return kBlowCountStressScale_psf * state.N / state.effectiveStress_psf;
}

} // namespace

DecomposedRockState decomposedRockState(const input::LayerEnd& layer,
                                        const DecomposedRockSite& site, double z_ft,
                                        double sigmaV_psf, Warnings& warnings) {
    DecomposedRockState state;
    state.N = layer.blowCount;
    if (state.N < 0.0) {
        warnValueReplaced(warnings, "blow count", state.N, "", "is negative", 0.0);
        state.N = 0.0;
    }
    state.socketDiameter_ft = layer.socketDiameter < kMinimumSocketDiameter_ft
                                  ? site.minimumDiameter_ft
                                  : layer.socketDiameter;
    // With a proposed depth of 30 ft and B = 3 ft, depths shallower than 36 ft use σ'v at the
    // depth, and depths of 36 ft or more use the mid-layer stress.
    const bool nearTheTip = site.proposedDepth_ft + 2.0 * state.socketDiameter_ft > z_ft;
    state.effectiveStress_psf =
        nearTheTip || site.layersDownToThis.empty()
            ? sigmaV_psf
            : midLayerEffectiveStress_psf(site.layersDownToThis, site.waterTable_ft);
    if (state.effectiveStress_psf <= 0.0) {
        warnValue(warnings, "effective vertical stress", state.effectiveStress_psf, "psf",
                  "is not positive; the layer gives no side or tip resistance there");
        state.effectiveStress_psf = 0.0;
    }
    return state;
}

double decomposedRockSideStress_psf(const DecomposedRockState& state) {
    if (state.effectiveStress_psf <= 0.0)
        return 0.0;
    const double phi_rad = frictionAngle_rad(state);
    const double sinPhi = std::sin(phi_rad);
    return (1.0 - sinPhi) * std::pow(normalisedBlowCount(state), sinPhi) *
           std::tan(0.75 * phi_rad) * state.effectiveStress_psf;
}

double decomposedRockTipForce_tons(const DecomposedRockState& state) {
    if (state.effectiveStress_psf <= 0.0)
        return 0.0;
    const double B_ft = state.socketDiameter_ft;
    // Dividing by kPsfPerTsf turns psf × ft² into tons.
    return kTipCoefficient * state.effectiveStress_psf * std::pow(normalisedBlowCount(state), 0.8) *
           B_ft * B_ft / kPsfPerTsf;
}

} // namespace qarvo::capacity
