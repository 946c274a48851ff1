// Decomposed rock and gravel (soil type 5) as a cohesionless intermediate
// geomaterial, after O'Neill, Townsend, Hassan, Buller and Chan (1996):
// the friction angle from the blow count and the effective stress (Kulhawy
// and Mayne, 1990), the side stress from the at-rest coefficient of an
// overconsolidated geomaterial, and the end bearing from the blow count
// normalised by the effective stress.
//
// The effective stress is that at the middle of the layer, from unit weights
// averaged over each layer above, except where the layer lies above the
// proposed tip plus two socket diameters: there σ'v at the depth is used.
//
// Deviation: an effective stress that is not positive (possible only with
// unit weights below that of water) gives no side or tip resistance, the
// limit of both formulas as the stress goes to zero, and a negative blow
// count is taken as zero; both are reported.
#pragma once

#include "capacity/capacity_warnings.h"
#include "input/project_input.h"

#include <span>

namespace qarvo::capacity {

// One layer of the profile with its unit weights at top and bottom.
struct LayerUnitWeights {
    double top_ft = 0.0;
    double bottom_ft = 0.0;
    double unitWeightTop_pcf = 0.0;
    double unitWeightBottom_pcf = 0.0;
};

// What the decomposed rock method needs beyond the layer's own parameters.
struct DecomposedRockSite {
    // The layers from the ground surface down to the decomposed rock layer,
    // which is the last one.
    std::span<const LayerUnitWeights> layersDownToThis;
    double waterTable_ft = 0.0;
    double proposedDepth_ft = 0.0;
    double minimumDiameter_ft = 0.0; // DSTART, replaces a socket diameter below 0.001 ft
};

// The quantities of one depth shared by the side and the tip formulas.
struct DecomposedRockState {
    double effectiveStress_psf = 0.0; // σ'
    double N = 0.0;
    double socketDiameter_ft = 0.0; // B
};

// σ', N and B at depth z; sigmaV_psf is σ'v(z) of the profile. Evaluate once
// per depth and hand the result to both the side and the tip resistance.
DecomposedRockState decomposedRockState(const input::LayerEnd& layer,
                                        const DecomposedRockSite& site, double z_ft,
                                        double sigmaV_psf, Warnings& warnings);

// The base stress s (psf) from which f = s / 2000 tsf.
double decomposedRockSideStress_psf(const DecomposedRockState& state);

// Ultimate tip force Qb (tons).
double decomposedRockTipForce_tons(const DecomposedRockState& state);

} // namespace qarvo::capacity
