// Geometry of one shaft case: stem and base diameters, the bell of an
// underreamed shaft (a straight bottom part and a frustum up to the stem),
// concrete volumes and, for uplift, the shaft's effective weight.
#pragma once

#include "input/unit_factors.h"

namespace qarvo::capacity {

using units::kCubicFeetPerCubicYard;
inline constexpr double kConcreteUnitWeight_lbPerCuyd = 4050.0;

struct ShaftGeometry {
    double stemDiameter_ft = 0.0;    // D
    double baseDiameter_ft = 0.0;    // Db, D without a bell
    double bellHeight_ft = 0.0;      // H, 0 without a bell
    double straightBottom_ft = 0.0;  // h0, 0 without a bell
    double underreamVolume_cuyd = 0.0;

    double perimeter_ft() const;
    double stemArea_ft2() const;
    double tipArea_ft2() const;
    // Concrete volume of the shaft with its tip at depth z.
    double volume_cuyd(double tipDepth_ft) const;
    // Effective weight (tons) of the shaft with its tip at z: its concrete
    // weight, less the water it displaces below the water table.
    double effectiveWeight_tons(double tipDepth_ft, double waterTable_ft) const;
};

// RATIO = 0 (after the input's adjustments) means a straight shaft; the bell
// angle is measured from the vertical, in degrees.
ShaftGeometry shaftGeometry(double stemDiameter_ft, double RATIO, double bellAngle_deg);

} // namespace qarvo::capacity
