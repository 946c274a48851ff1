// The thinnest soil layer a run accepts: the load-transfer analysis divides
// the shaft at the layer boundaries, and thinner layers lead it into
// numerical errors.
#pragma once

#include "units.h"

constexpr double kMinimumThickness_ft = 2.0;
constexpr double kMinimumThickness_m = 0.6;

// The minimum in the unit of lengths of `units` (ft or m).
constexpr double MinimumLayerThickness(UnitSystem units) {
    return units == UnitSystem::SI ? kMinimumThickness_m : kMinimumThickness_ft;
}

// The minimum of `units` in metres.
constexpr double MinimumLayerThickness_m(UnitSystem units) {
    return units == UnitSystem::SI ? kMinimumThickness_m : kMinimumThickness_ft * 0.3048;
}
