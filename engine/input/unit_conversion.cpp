/*
 * Converts one layer end's properties from the project's units to the engine's internal ones.
 * internalUnitFactors picks one multiplier per kind of quantity from the unit system.
 * toInternalUnits applies those multipliers to a copy, walking tables of member pointers grouped
 * by kind. A property is converted only if its pointer sits in one of these tables.
 */
#include "input/unit_conversion.h"

namespace qarvo::input {

using units::kPsfPerPsi;
using units::kPsfPerTsf;

namespace {

// The quantities of a property record that are converted, by kind.
constexpr double LayerEnd::*kLengths[] = {
    &LayerEnd::discontinuitySpacing,
    &LayerEnd::discontinuityThickness,
    &LayerEnd::socketDiameter,
};
constexpr double LayerEnd::*kUnitWeights[] = {
    &LayerEnd::unitWeight,
};
constexpr double LayerEnd::*kStresses[] = {
    &LayerEnd::cohesion,        &LayerEnd::rockStrength,  &LayerEnd::concreteStrength,
    &LayerEnd::maxSideFriction, &LayerEnd::maxEndBearing,
};
constexpr double LayerEnd::*kModuli[] = {
    &LayerEnd::elasticModulus, // intact rock (types 4, 7) or rock core (type 6)
    &LayerEnd::youngModulus,   // decomposed rock / gravel (type 5)
};

template <std::size_t n>
void scale(LayerEnd& end, double LayerEnd::*const (&fields)[n], double factor) {
    for (double LayerEnd::*field : fields)
        end.*field *= factor;
}

} // namespace

UnitFactors internalUnitFactors(UnitSystem units) {
    // In SI the modulus goes kPa to psf to tsf, so 1000 kPa becomes 1000 × 20.885 / 2000 ≈ 10.44
    // tsf.
    if (units == UnitSystem::SI)
        return {kFeetPerMetre, kPcfPerKNPerCubicMetre, kPsfPerKPa, kTonsPerKN,
                kPsfPerKPa / kPsfPerTsf};
    // English values already use internal units except the moduli, which go from psi to tsf: 144 /
    // 2000 = 0.072, so 1000 psi becomes 72 tsf.
    return {1.0, 1.0, 1.0, 1.0, kPsfPerPsi / kPsfPerTsf};
}

LayerEnd toInternalUnits(const LayerEnd& end, const UnitFactors& factors) {
    // The input is left untouched; only the copy is scaled.
    LayerEnd converted = end;
    scale(converted, kLengths, factors.length);
    scale(converted, kUnitWeights, factors.unitWeight);
    scale(converted, kStresses, factors.stress);
    scale(converted, kModuli, factors.modulus);
    return converted;
}

} // namespace qarvo::input
