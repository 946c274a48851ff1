// Effective vertical stress in the soil profile, summed in one-foot slices
// from the ground surface.
//
// sigma'v(z) in psf, with z cut to whole feet: 0 above 1 ft; otherwise the
// sum over the slices d = 1 .. z of the unit weight at the slice's lower
// depth d (linear within the layer), less the unit weight of water,
// 62.4 pcf, when d lies below the water table. A slice that a layer bottom
// c crosses is split at c: the part above c takes the upper layer's unit
// weight and the part below c the lower layer's, both evaluated at d (the
// upper layer's line extended past its bottom), and both parts are
// submerged or not by d. A depth below the last layer takes that layer's
// unit weight at its bottom. A profile without layers has no stress.
//
// The layers are taken as they are passed: the interpretation of the input
// passes the bottoms as given, the depth walk the bottoms it has moved to
// whole feet, where no slice is split.
#pragma once

#include "input/project.h"

#include <cstddef>
#include <vector>

namespace qarvo::input {

inline constexpr double kWaterUnitWeight_pcf = 62.4;

// sigma'v at increasing or repeated depths in constant time per foot: the
// running sum is kept by whole foot and extended as deeper depths are asked.
class EffectiveStressProfile {
public:
    EffectiveStressProfile(std::vector<Layer> layers, double waterTable_ft);

    // sigma'v at depth z (psf). The first call at a depth costs the slices
    // not yet summed above it; every later one is a look-up.
    double at_psf(double z_ft);

private:
    double sliceWeight_psf(double d_ft);

    std::vector<Layer> layers_;
    std::vector<double> holdsFrom_ft_; // per layer, the depth below which it holds the soil
    std::size_t deepestLayer_ = 0;     // the layer that holds the deepest soil
    double waterTable_ft_;
    std::vector<double> sum_psf_{0.0}; // sum_psf_[n]: sigma'v at n ft
    std::size_t firstLayer_ = 0;       // first layer that reaches into the next slice
};

// sigma'v at one depth (psf): O(z) slices.
double effectiveVerticalStress_psf(const std::vector<Layer>& layers, double waterTable_ft,
                                   double z_ft);

} // namespace qarvo::input
