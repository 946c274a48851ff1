/*
 * Builds the entries that fill one profile layer's parameter table. LayerParameters picks a
 * builder by soil type, and each builder assembles its entries from three forms: measured copies a
 * layer value's top, bottom and both sources; fixed puts one value at both ends with a reason;
 * estimatedByTheProgram leaves zero for the analysis. Shared helpers for unit weight, blow counts,
 * rock strength, modulus, RQD and socket diameter keep the same rules and wording across types.
 * Values stay in SI, and each entry's units string lets the project writer convert them.
 */
#include "layer_parameters.h"

#include "soil_parameter_columns.h"

#include <algorithm>

namespace {

// Unit symbol strings stored in each entry; the project writer converts SI values by them, so they
// must be symbols the unit conversion knows.
const QString kWeight = QStringLiteral("F/L2^3");
const QString kStress = QStringLiteral("F/L2^2");
const QString kModulus = QStringLiteral("F/L^2");
const QString kLength = QStringLiteral("L2");

// Blow counts above this are cut to it in blowCounts, and the cut is noted in that end's source.
constexpr int kMaxBlowCount = 100;
// Rock mass modulus estimated from the unconfined compressive strength by
// a modulus ratio typical of medium rock.
constexpr double kModulusRatio = 300.0;

// The reason goes only into topSource and bottomSource stays empty, which marks one reason for
// both ends.
TParameterEntry fixed(const QString& name, int column, const QString& units, double value, const QString& why,
                      bool whole = false) {
    return {name, column, units, whole, value, value, why, {}};
}

// A value that varies with depth keeps separate top and bottom values and reasons.
TParameterEntry measured(const QString& name, int column, const QString& units, const TLayerValue& value,
                         bool whole = false) {
    return {name, column, units, whole, value.top, value.bottom, value.topSource, value.bottomSource};
}

// The builder's typical weight is used only when the layer has no measured unit weight.
TParameterEntry unitWeight(const TProfileLayer& layer, int column, double typical) {
    if (layer.unitWeight)
        return measured(QStringLiteral("Total Unit Weight"), column, kWeight, *layer.unitWeight);
    return fixed(QStringLiteral("Total Unit Weight"), column, kWeight, typical,
                 QStringLiteral("default of the soil type: no bulk density in TRIT or RDEN"));
}

// Blow counts are whole numbers and are written as integers. Without any SPT the entry is 0, and
// the reason comes from the soil type, so it says either "missing" or "optional".
TParameterEntry blowCounts(const TProfileLayer& layer, int column, const QString& whenMissing) {
    if (!layer.blowCount)
        return fixed(QStringLiteral("Blow Counts from SPT"), column, {}, 0.0, whenMissing, true);
    TParameterEntry entry = measured(QStringLiteral("Blow Counts from SPT"), column, {}, *layer.blowCount, true);
    // Each end is edited through pointers into the entry; for example, top 120 and bottom 85
    // become top 100 with "; limited to 100" added to topSource, while the bottom stays 85.
    for (auto [value, source] : {std::pair{&entry.top, &entry.topSource}, std::pair{&entry.bottom, &entry.bottomSource}}) {
        if (*value > kMaxBlowCount) {
            *value = kMaxBlowCount;
            *source += QStringLiteral("; limited to %1").arg(kMaxBlowCount);
        }
    }
    return entry;
}

TParameterEntry estimatedByTheProgram(const QString& name, int column) {
    return fixed(name, column, {}, 0.0, QStringLiteral("left 0: the analysis estimates it"));
}

// With no strength the entry is 0 with a "missing" reason, because the user has to enter it before
// a run.
TParameterEntry rockStrength(const TProfileLayer& layer, int column) {
    if (layer.rockStrength)
        return measured(QStringLiteral("Rock Compressive Strength"), column, kStress, *layer.rockStrength);
    return fixed(QStringLiteral("Rock Compressive Strength"), column, kStress, 0.0,
                 QStringLiteral("missing: no RUCS test in the layer; enter it before a run"));
}

// There are three cases: a measured modulus is used as it is; no modulus and no strength gives 0,
// marked missing; otherwise the strength is scaled by kModulusRatio. For example, strengths 20000
// at the top and 30000 at the bottom become 6e6 and 9e6.
TParameterEntry rockModulus(const TProfileLayer& layer, const QString& name, int column) {
    if (layer.rockModulus)
        return measured(name, column, kModulus, *layer.rockModulus);
    if (!layer.rockStrength)
        return fixed(name, column, kModulus, 0.0, QStringLiteral("missing: no RUCS_E or RUCS_UCS in the layer"));
    TParameterEntry entry = measured(name, column, kModulus, *layer.rockStrength);
    entry.top *= kModulusRatio;
    entry.bottom *= kModulusRatio;
    const QString estimate = QStringLiteral("estimated as %1 x the compressive strength: ").arg(kModulusRatio);
    entry.topSource = estimate + entry.topSource;
    // An empty bottomSource is left empty, so it still means the top's reason, now prefixed with
    // the estimate, holds for both ends.
    if (!entry.bottomSource.isEmpty())
        entry.bottomSource = estimate + entry.bottomSource;
    return entry;
}

// This follows the same rule as rockStrength: 0 and "missing" when the layer has no RQD.
TParameterEntry rqd(const TProfileLayer& layer, int column) {
    if (layer.rqd)
        return measured(QStringLiteral("RQD, %"), column, {}, *layer.rqd);
    return fixed(QStringLiteral("RQD, %"), column, {}, 0.0,
                 QStringLiteral("missing: no CORE run in the layer; enter it before a run"));
}

// The socket diameter is the same at both ends and is in metres, as LayerParameters receives it.
TParameterEntry socketDiameter(int column, double diameter) {
    return fixed(QStringLiteral("Socket Diameter"), column, kLength, diameter, QStringLiteral("the shaft's diameter"));
}

// The friction angle stays 0 unless measured, so the analysis can derive it from N. The side
// friction procedure is always the beta method, stored as a whole code.
std::vector<TParameterEntry> sandLayer(const TProfileLayer& layer) {
    return {unitWeight(layer, sand::UnitWeight, 18.5),
            blowCounts(layer, sand::BlowCounts, QStringLiteral("missing: no SPT in the layer; enter N or a friction angle")),
            layer.frictionAngle ? measured(QStringLiteral("Friction Angle"), sand::FrictionAngle, {}, *layer.frictionAngle)
                                : fixed(QStringLiteral("Friction Angle"), sand::FrictionAngle, {}, 0.0,
                                        QStringLiteral("left 0: the analysis takes it from the blow counts")),
            fixed(QStringLiteral("Side Friction Procedure"), sand::Method, {}, sand::kBetaMethod,
                  QStringLiteral("Beta Method"), true),
            estimatedByTheProgram(QStringLiteral("Beta Value"), sand::Beta)};
}

// Used for clay and for shale, which differ only by typical weight. The reason for a missing
// cohesion depends on whether the layer has blow counts: with N the analysis derives the strength,
// and without N the user has to enter it.
std::vector<TParameterEntry> clayLayer(const TProfileLayer& layer, double typicalWeight) {
    const QString noStrength = layer.blowCount
                                   ? QStringLiteral("no TRIT or IVAN test in the layer: the analysis takes it from the blow counts")
                                   : QStringLiteral("missing: no TRIT, IVAN or SPT in the layer; enter it before a run");
    return {unitWeight(layer, clay::UnitWeight, typicalWeight),
            layer.cohesion ? measured(QStringLiteral("Cohesion"), clay::Cohesion, kStress, *layer.cohesion)
                           : fixed(QStringLiteral("Cohesion"), clay::Cohesion, kStress, 0.0, noStrength),
            blowCounts(layer, clay::BlowCounts, QStringLiteral("none: no SPT in the layer (optional)")),
            estimatedByTheProgram(QStringLiteral("Alpha Factor"), clay::AlphaFactor),
            estimatedByTheProgram(QStringLiteral("Bearing Capacity Coefficient, Nc"), clay::Nc)};
}

// Entry order does not matter, because each entry carries its own column. The concrete strength of
// 28000 is in SI stress units (kN/m2), which is the 28 MPa named in its reason.
std::vector<TParameterEntry> strongRockLayer(const TProfileLayer& layer, double diameter) {
    return {rockStrength(layer, strongrock::RockStrength),
            fixed(QStringLiteral("Concrete Compressive Strength"), strongrock::ConcreteStrength, kStress, 28000.0,
                  QStringLiteral("default: 28 MPa concrete")),
            fixed(QStringLiteral("Discontinuity Spacing"), strongrock::DiscontinuitySpacing, kLength, 0.6,
                  QStringLiteral("default: not in the file; check against the core log")),
            fixed(QStringLiteral("Discontinuity Thickness"), strongrock::DiscontinuityThickness, kLength, 0.003,
                  QStringLiteral("default: not in the file; check against the core log")),
            socketDiameter(strongrock::SocketDiameter, diameter),
            rockModulus(layer, QStringLiteral("Elastic Modulus"), strongrock::ElasticModulus),
            rqd(layer, strongrock::RQD)};
}

// The Young modulus is optional here: it is measured when given and 0 otherwise. The Poisson ratio
// is always 0.3.
std::vector<TParameterEntry> decomposedRockLayer(const TProfileLayer& layer, double diameter) {
    return {unitWeight(layer, decomposedrock::UnitWeight, 20.0),
            blowCounts(layer, decomposedrock::BlowCounts, QStringLiteral("missing: no SPT in the layer; enter it before a run")),
            fixed(QStringLiteral("Poisson Ratio"), decomposedrock::PoissonsRatio, {}, 0.3, QStringLiteral("default")),
            layer.rockModulus ? measured(QStringLiteral("Young Modulus"), decomposedrock::YoungsModulus, kModulus,
                                         *layer.rockModulus)
                              : fixed(QStringLiteral("Young Modulus"), decomposedrock::YoungsModulus, kModulus, 0.0,
                                      QStringLiteral("left 0: optional")),
            socketDiameter(decomposedrock::SocketDiameter, diameter)};
}

// The interface condition index is a whole-number code, fixed at 2. The slump of 0.175 is in
// metres, matching the 175 mm in its reason.
std::vector<TParameterEntry> weakRockLayer(const TProfileLayer& layer, double diameter) {
    return {rockStrength(layer, weakrock::RockStrength),
            fixed(QStringLiteral("Interface Condition Index"), weakrock::InterfaceCondition, {}, 2,
                  QStringLiteral("default: 2, smooth surface with closed joints"), true),
            fixed(QStringLiteral("Concrete Slump"), weakrock::ConcreteSlump, QStringLiteral("L"), 0.175,
                  QStringLiteral("default: 175 mm")),
            fixed(QStringLiteral("Interface Friction Angle"), weakrock::InterfaceFrictionAngle, {}, 30.0,
                  QStringLiteral("default: 30 degrees")),
            socketDiameter(weakrock::SocketDiameter, diameter),
            rockModulus(layer, QStringLiteral("Elastic Modulus of Rock Core"), weakrock::ElasticModulus),
            rqd(layer, weakrock::RQD)};
}

// Used for gravelly sand and for gravel; only the typical unit weight differs between them.
std::vector<TParameterEntry> gravelLayer(const TProfileLayer& layer, double typicalWeight) {
    return {unitWeight(layer, gravel::UnitWeight, typicalWeight),
            blowCounts(layer, gravel::BlowCounts, QStringLiteral("missing: no SPT in the layer; enter it before a run")),
            estimatedByTheProgram(QStringLiteral("Beta Value"), gravel::Beta)};
}

} // namespace

// Both strong rock codes share one builder, and shale shares clay's builder with a heavier typical
// weight. A type not listed gives an empty list, so no parameter is written for that layer.
std::vector<TParameterEntry> LayerParameters(const TProfileLayer& layer, double shaftDiameter_m) {
    switch (layer.soilType) {
    case soil::kSand: return sandLayer(layer);
    case soil::kClay: return clayLayer(layer, 18.0);
    case soil::kShale: return clayLayer(layer, 21.0);
    case soil::kStrongRock:
    case soil::kStrongRockBoth: return strongRockLayer(layer, shaftDiameter_m);
    case soil::kDecomposedRock: return decomposedRockLayer(layer, shaftDiameter_m);
    case soil::kWeakRock: return weakRockLayer(layer, shaftDiameter_m);
    case soil::kGravellySand: return gravelLayer(layer, 19.5);
    case soil::kGravel: return gravelLayer(layer, 20.5);
    default: return {};
    }
}
