// What a profile layer's parameter table receives for its soil type: each
// column's values at the top and bottom of the layer (in SI: kN, m) from the
// layer's test values, or a default, or zero where the analysis estimates
// the value itself, each with the reason.
#pragma once

#include "boring_profile.h"

struct TParameterEntry {
    QString name;  // as the soil parameters dialog labels it
    int column = 0;
    QString units; // the unit symbols of the column ("F/L2^2"), empty when dimensionless
    bool whole = false;
    double top = 0.0;
    double bottom = 0.0;
    QString topSource;
    QString bottomSource; // empty when the top's reason holds for both
};

// The parameters of a layer of a known type; the socket diameter of rock
// layers is the shaft's diameter (m).
std::vector<TParameterEntry> LayerParameters(const TProfileLayer& layer, double shaftDiameter_m);
