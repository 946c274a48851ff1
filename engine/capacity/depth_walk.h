// The depth walk of one shaft case: the profile walked from the ground
// surface down in one-foot increments, giving at every whole foot the unit
// side resistance of the increment above it and the tip resistance of a tip
// there. Layer bottoms are moved to the nearest whole foot first (a
// fraction of 0.5 or more goes up); the walk covers the whole profile, and
// goes on below it to the case's tip with the last layer's bottom values
// when the profile ends above the tip.
#pragma once

#include "capacity/case_result.h"
#include "capacity/shaft_geometry.h"
#include "capacity/weak_rock.h"
#include "input/project.h"
#include "output/run_message.h"

#include <string>
#include <vector>

namespace qarvo::capacity {

struct WalkDepth {
    int layer = 0;                 // 0-based index of the layer holding this depth
    double f_tsf = 0.0;            // unit side resistance of the increment ending here
    double perimeter_ft = 0.0;     // wall perimeter of that increment (socket or shaft)
    double QB_tons = 0.0;          // tip resistance of a tip at this depth
    double tipArea_ft2 = 0.0;      // the area it acts on
    double socketDiameter_ft = 0.0;  // strong rock: the scaled socket diameter here
};

struct DepthWalk {
    std::vector<input::Layer> layers;   // the profile with whole-foot layer bounds
    std::vector<WalkDepth> depths;      // depths[k - 1] holds depth k ft
    std::vector<LayerStrength> strength;
    double lastEffectiveStress_psf = 0.0;  // at the deepest depth walked
};

// Messages of a case in the order met: warnings and notices for the run
// notes, and the rock messages that the report gives after the case's
// capacity table.
using CaseMessages = std::vector<output::RunMessage>;

// A depth or length moved to the nearest whole foot; a fraction of 0.5 or
// more goes up.
double nearestWholeFoot_ft(double depth_ft);

// The layer bounds moved to whole feet.
std::vector<input::Layer> wholeFootLayers(const std::vector<input::Layer>& layers);

// Walks the profile for a shaft of the given geometry whose tip is at
// caseLength_ft (the proposed length that the intermediate-geomaterial
// methods use); the weak rock method keeps its running state in weakRock.
DepthWalk walkProfile(const input::Project& project, const ShaftGeometry& shaft, double socketScale,
                      double caseLength_ft, WeakRockCase& weakRock, CaseMessages& messages);

} // namespace qarvo::capacity
