// Rock sockets in strong rock (soil types 4 and 7).
//
// Side: the strength used is the smaller of the rock's and the concrete's
// unconfined compressive strength qu. Up to 280 psi the unit side resistance
// is 0.15 qu (Reese and O'Neill, 1988); above it, 2.5 √qu with qu in psi
// (Horvath and Kenney, 1979). Type 4 rock stronger than 1000 psi carries no
// side resistance in compression: it is designed on end bearing.
//
// Tip: three times the allowable bearing pressure of the Canadian Foundation
// Engineering Manual (Canadian Geotechnical Society, 1985), qult = 3 qu Ksp
// with Ksp = (3 + s/B) / (10 √(1 + 300 t/s)), s the spacing and t the
// aperture of the discontinuities and B the socket diameter, over the socket
// area. Type 4 rock up to 1000 psi carries no end bearing: it is designed on
// side resistance.
//
// Deviation: a discontinuity spacing that is not positive takes the limit of
// Ksp as the spacing goes to zero (0.3 with closed discontinuities, 0 with
// open ones) and a negative aperture is taken as zero; both are reported.
#pragma once

#include "capacity/capacity_warnings.h"
#include "capacity/soil_type.h"
#include "input/project_input.h"

namespace qarvo::capacity {

// The rock coefficient and the rock term c (psf) with f = coefficient × c / 2000 tsf.
struct StrongRockSide {
    double coefficient = 0.0;
    double rockTerm_psf = 0.0;
};

StrongRockSide strongRockSide(SoilType type, const input::LayerEnd& layer, bool compression);

// Ultimate tip force (tons) on a socket of diameter socketDiameter_ft.
double strongRockTipForce_tons(SoilType type, const input::LayerEnd& layer,
                               double socketDiameter_ft, Warnings& warnings);

} // namespace qarvo::capacity
