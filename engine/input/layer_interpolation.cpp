/*
 * Finds a layer's properties at any depth from its top and bottom records. layerFraction gives the
 * depth's place in the layer. interpolateInLayer and valuesAt both pass that fraction to lerp.
 * valuesAt applies lerp to each real field named in kInterpolated.
 */
#include "input/layer_interpolation.h"

namespace qarvo::input {

namespace {

// Every real of a property record; the interface condition index is the
// only other member.
constexpr double LayerEnd::*kInterpolated[] = {
    &LayerEnd::bearingCoefficientNc,
    &LayerEnd::unitWeight,
    &LayerEnd::frictionAngle,
    &LayerEnd::interfaceAngle,
    &LayerEnd::blowCount,
    &LayerEnd::cohesion,
    &LayerEnd::rockStrength,
    &LayerEnd::concreteStrength,
    &LayerEnd::discontinuitySpacing,
    &LayerEnd::discontinuityThickness,
    &LayerEnd::socketDiameter,
    &LayerEnd::elasticModulus,
    &LayerEnd::RQD,
    &LayerEnd::poissonRatio,
    &LayerEnd::youngModulus,
    &LayerEnd::concreteSlump,
    &LayerEnd::interfaceFrictionAngle,
    &LayerEnd::beta,
    &LayerEnd::maxSideFriction,
    &LayerEnd::maxEndBearing,
    &LayerEnd::lrfdSideFactor,
    &LayerEnd::lrfdTipFactor,
};
// Counts the table's entries plus one double-sized slot for interfaceCondition: with 22 entries
// the record must be 23 doubles wide, so adding a double field to LayerEnd without listing it here
// stops the build.
static_assert(sizeof(LayerEnd) ==
                  sizeof(kInterpolated) / sizeof(kInterpolated[0]) * sizeof(double) +
                      sizeof(double),
              "a new member of LayerEnd must be added to the interpolated members");

double lerp(double topValue, double bottomValue, double fraction) {
    return topValue + (bottomValue - topValue) * fraction;
}

} // namespace

double layerFraction(const Layer& layer, double z_ft) {
    const double thickness = layer.bottom_ft - layer.top_ft;
    if (thickness < kMinLayerThickness_ft)
        return 0.0;
    // Not clamped: a layer from 10 to 20 ft gives 0.5 at 15 ft and 1.5 at 25 ft, so depths outside
    // the layer extend the line.
    return (z_ft - layer.top_ft) / thickness;
}

double interpolateInLayer(const Layer& layer, double topValue, double bottomValue, double z_ft) {
    return lerp(topValue, bottomValue, layerFraction(layer, z_ft));
}

LayerEnd valuesAt(const Layer& layer, double z_ft) {
    const LayerEnd& top = layer.ends[0];
    const LayerEnd& bottom = layer.ends[1];
    const double fraction = layerFraction(layer, z_ft);
    // Starting from a copy of the top keeps interfaceCondition, which is not in the table, at the
    // top's value; the loop then overwrites every real field.
    LayerEnd values = top;
    for (double LayerEnd::*field : kInterpolated)
        values.*field = lerp(top.*field, bottom.*field, fraction);
    return values;
}

} // namespace qarvo::input
