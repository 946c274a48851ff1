// Ultimate tip (base) resistance Qb (tons) of a drilled shaft whose tip is at
// depth z, by the soil type of the layer that holds the tip:
// - sand, gravelly sand and gravel: qb = 0.6 N tsf up to 30 tsf (O'Neill and
//   Reese, 1999), or from φ when no blow count is given; optionally reduced
//   for bases wider than 50 in (Reese and O'Neill, 1988) and for embedments
//   under ten diameters;
// - clay and clay shale: qb = Nc cu with Nc by the rigidity of the clay and
//   the embedment ratio, the reduction Fr for bases wider than 75 in and the
//   40 tsf cap for clay (O'Neill and Reese, 1999);
// - strong rock: strong_rock.h; decomposed rock: decomposed_rock.h; weak
//   rock: the tip force of the weak rock method.
// Then the layer's maximum unit end bearing limits Qb, and uplift gives none.
//
// Deviations: a tip diameter that is not positive gives no tip resistance; a
// strong rock socket diameter below 0.001 ft is replaced by the tip
// diameter; a negative blow count counts as no blow count; a tip resistance
// that comes out negative is taken as zero. Each is reported.
#pragma once

#include "capacity/capacity_warnings.h"
#include "capacity/decomposed_rock.h"
#include "capacity/soil_type.h"
#include "input/project_input.h"

namespace qarvo::capacity {

// What the tip resistance needs beyond the layer's parameters interpolated at
// the tip depth (internal units: ft, psf; maxEndBearing 1e10 psf when not given).
struct TipConditions {
    SoilType soilType = SoilType::Sand;
    double z_ft = 0.0;
    double tipDiameter_ft = 0.0;        // bell diameter with a bell, else the stem diameter
    double frictionAngle_rad = 0.0;     // sand types: SideResistance::frictionAngle_rad at z
    bool ncGiven = false;               // clay, shale: the user gave Nc at either end of the layer
    double previousNc = 0.0;            // clay, shale: Nc of the previous depth in the layer
    bool cuGiven = false;               // clay, shale: cu above 0.00001 psf at either end
    double socketScale = 1.0;           // strong rock: stem diameter of the case / DSTART
    int IMOD = 0;                       // 1: large-diameter and embedment factors for sands
    int KCYCL = 1;                      // 1 compression, 2 uplift
    DecomposedRockState decomposedRock; // decomposed rock: decomposedRockState() at z
    double weakRockTipForce_tons = 0.0; // weak rock: Qb of the weak rock method at z
};

struct TipResistance {
    double Qb_tons = 0.0;
    double area_ft2 = 0.0; // the tip area, or the socket area for strong rock
    double Nc = 0.0; // clay, shale: the bearing capacity factor in use; keep for the next depth
    Warnings warnings;
};

TipResistance tipResistance(const input::LayerEnd& layer, const TipConditions& at);

} // namespace qarvo::capacity
