/*
 * Builds the geometry of a shaft case and derives its areas, concrete volume and effective weight.
 * shaftGeometry fills the bell fields once, and the member functions only read them.
 */
#include "capacity/shaft_geometry.h"

#include "capacity/capacity_constants.h"

#include <cmath>

namespace qarvo::capacity {

namespace {

constexpr double kSmallBellLimit_ft = 3.52;  // stems up to this get the shorter straight part
constexpr double kStraightBottomSmall_ft = 0.25;
constexpr double kStraightBottomLarge_ft = 0.5;
// (pi / 4) x 62.4 pcf / 2000: the buoyancy of one foot of a shaft of unit diameter, tons.
constexpr double kBuoyancyPerFootPerSquareFoot_tons = 0.02450448;

double quarterPi() { return kPi / 4.0; }

} // namespace

double ShaftGeometry::perimeter_ft() const { return kPi * stemDiameter_ft; }

double ShaftGeometry::stemArea_ft2() const { return quarterPi() * stemDiameter_ft * stemDiameter_ft; }

double ShaftGeometry::tipArea_ft2() const { return quarterPi() * baseDiameter_ft * baseDiameter_ft; }

double ShaftGeometry::volume_cuyd(double tipDepth_ft) const {
    // The stem cylinder runs from the surface to the top of the bell, at tip depth less bell
    // height. The bell's own volume is then added in cubic yards.
    return quarterPi() * stemDiameter_ft * stemDiameter_ft * (tipDepth_ft - bellHeight_ft) / kCubicFeetPerCubicYard +
           underreamVolume_cuyd;
}

double ShaftGeometry::effectiveWeight_tons(double tipDepth_ft, double waterTable_ft) const {
    double weight = volume_cuyd(tipDepth_ft) * kConcreteUnitWeight_lbPerCuyd / kPsfPerTsf;
    // Buoyancy uses the stem diameter for each submerged foot. A 3 ft stem with its tip 20 ft
    // below the water table loses 20 × 0.0245 × 9 ≈ 4.41 tons.
    if (tipDepth_ft > waterTable_ft)
        weight -= (tipDepth_ft - waterTable_ft) * kBuoyancyPerFootPerSquareFoot_tons * stemDiameter_ft * stemDiameter_ft;
    return weight;
}

ShaftGeometry shaftGeometry(double stemDiameter_ft, double RATIO, double bellAngle_deg) {
    ShaftGeometry g;
    g.stemDiameter_ft = stemDiameter_ft;
    g.baseDiameter_ft = stemDiameter_ft;
    const double theta_rad = bellAngle_deg / kDegreesPerRadian;
    // A non-positive ratio, or a bell angle whose tangent is not positive, leaves a straight shaft
    // whose base equals its stem.
    if (RATIO <= 0.0 || std::tan(theta_rad) <= 0.0)
        return g;
    const double D = stemDiameter_ft;
    const double Db = RATIO * D;
    g.baseDiameter_ft = Db;
    g.straightBottom_ft = D <= kSmallBellLimit_ft ? kStraightBottomSmall_ft : kStraightBottomLarge_ft;
    // The bell rises (Db − D) / (2 tan θ) above its straight bottom. D 3 ft, ratio 3 and 30° give
    // 6 / 1.155 + 0.25 ≈ 5.45 ft.
    g.bellHeight_ft = (Db - D) / (2.0 * std::tan(theta_rad)) + g.straightBottom_ft;
    const double straightPart = quarterPi() * Db * Db * g.straightBottom_ft;
    // Frustum volume π h (r1² + r2² + r1 r2) / 3, written with diameters where r = D / 2.
    const double frustum = kPi * ((D * D + Db * Db) / 4.0 + D * Db / 4.0) * (g.bellHeight_ft - g.straightBottom_ft) / 3.0;
    g.underreamVolume_cuyd = (straightPart + frustum) / kCubicFeetPerCubicYard;
    return g;
}

} // namespace qarvo::capacity
