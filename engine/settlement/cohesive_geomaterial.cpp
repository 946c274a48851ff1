/*
 * Builds the load-settlement points of a shaft whose tip is in a cohesive geomaterial.
 * cohesiveGeomaterial collects the rock values at the tip, the socket geometry and the capacity
 * results of the case. cohesiveGeomaterialCurve walks kCohesiveMovementRatios, calling
 * cohesiveStep for each ratio to get the socket response and top load, and adds the elastic
 * shortening above the socket to each movement. The modulus sum and count from the capacity case
 * grow at every step, so each step sees a different average modulus.
 */
#include "settlement/cohesive_geomaterial.h"

#include "capacity/depth_walk.h"
#include "input/layer_interpolation.h"
#include "input/soil_type.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <vector>

namespace qarvo::settlement {

namespace {

constexpr double kMinSocketDiameter_ft = 0.001; // a smaller one counts as not given
constexpr double kShortestSocket_ft = 1.0;

bool formsSocket(int type) {
    return type == input::kWeakRock || type == input::kStrongRockSideAndBase;
}

// Ds: the socket diameter at the tip times the socket scale, or the stem
// diameter when none is given.
double socketDiameter_ft(const input::LayerEnd& atTip, const capacity::CaseResult& shaftCase,
                         std::size_t tipLayerIndex, Warnings& warnings) {
    // The diameter is scaled before the test, so a zero socket scale also falls back to the stem
    // diameter.
    const double Ds_ft = atTip.socketDiameter * shaftCase.socketScale;
    if (Ds_ft >= kMinSocketDiameter_ft)
        return Ds_ft;
    capacity::warnValue(warnings, layerText(tipLayerIndex) + ": socket diameter at the tip", Ds_ft,
                        "ft", "is not given: the stem diameter is used");
    return shaftCase.shaft.stemDiameter_ft;
}

// Elastic shortening (ft) of the shaft above the socket under the top load.
double shorteningAboveSocket_ft(const CohesiveGeomaterial& g, double topLoad_tons) {
    // The length is clamped at zero, so a socket longer than the shaft adds nothing. The result is
    // the top load times the length, over Ec times kQuarterPi Ds squared.
    const double length_ft = std::max(0.0, g.shaftLength_ft - g.socketLength_ft);
    return topLoad_tons * length_ft /
           (kQuarterPi * g.concreteModulus_tsf * g.socketDiameter_ft * g.socketDiameter_ft);
}

} // namespace

double cohesiveSocketLength_ft(std::span<const input::Layer> layers, std::size_t tipLayerIndex,
                               double shaftLength_ft, Warnings& warnings) {
    // Searches the whole profile, not only down to the tip layer; with no socket-forming layer,
    // the top is 0 ft.
    const auto socketTop = std::find_if(layers.begin(), layers.end(),
                                        [](const input::Layer& l) { return formsSocket(l.type); });
    const double top_ft = socketTop != layers.end() ? socketTop->top_ft : 0.0;
    // A weak-rock top at 40 ft, a 52 ft shaft and a 4 ft bottom socket diameter give Ls = max(4,
    // 12) = 12 ft.
    const double Ls_ft =
        std::max(layers[tipLayerIndex].ends[1].socketDiameter, shaftLength_ft - top_ft);
    if (Ls_ft > 0.0)
        return Ls_ft;
    capacity::warnValueReplaced(warnings, layerText(tipLayerIndex) + ": socket length", Ls_ft, "ft",
                                "is not positive", kShortestSocket_ft);
    return kShortestSocket_ft;
}

CohesiveGeomaterial cohesiveGeomaterial(const capacity::CaseResult& shaftCase,
                                        const input::Project& project, Warnings& warnings) {
    const std::vector<input::Layer> layers = capacity::wholeFootLayers(project.layers);
    const auto j = static_cast<std::size_t>(shaftCase.tipLayer);
    const input::Layer& tip = layers[j];
    const input::LayerEnd at = input::valuesAt(tip, std::min(shaftCase.length_ft, tip.bottom_ft));

    CohesiveGeomaterial g;
    g.tipLayerIndex = j;
    g.rock = {at.rockStrength,
              at.interfaceCondition,
              capacity::slumpInches(at.concreteSlump, project.units),
              at.interfaceFrictionAngle,
              at.socketDiameter,
              at.elasticModulus,
              at.RQD};
    g.shaftLength_ft = shaftCase.length_ft;
    // The socket length must be set before fluidDepth, which is computed from it.
    g.socketLength_ft = cohesiveSocketLength_ft(layers, j, shaftCase.length_ft, warnings);
    g.socketDiameter_ft = socketDiameter_ft(at, shaftCase, j, warnings);
    g.fluidDepth_ft = capacity::fluidConcreteDepth_ft(g.shaftLength_ft, g.socketLength_ft);
    g.concreteModulus_tsf = project.shaft.EPILE_tsf;
    g.ultimateSide_tons = shaftCase.ultimateSide_tons;
    g.sideAbove_tons = shaftCase.sideAboveWeakRock_tons;
    g.modulusSum_tsf = shaftCase.weakRockModulusSum_tsf;
    g.modulusCount = shaftCase.weakRockModulusCount;
    return g;
}

CohesiveStep cohesiveStep(const CohesiveGeomaterial& g, double movementRatio,
                          double averageEi_tsf) {
    CohesiveStep s;
    // Ds = 4 ft and a ratio of 0.0125 give w = 0.05 ft.
    s.socketMovement_ft = g.socketDiameter_ft * movementRatio;
    const capacity::SocketGeometry socket{g.socketLength_ft, g.socketDiameter_ft, g.fluidDepth_ft,
                                          s.socketMovement_ft};
    s.response = capacity::socketResponse(g.rock, socket, averageEi_tsf, g.concreteModulus_tsf);
    s.tipForce_lb = capacity::socketTipForce_lb(socket, s.response);
    s.sideForce_lb = kPerimeterPi * g.socketDiameter_ft * g.socketLength_ft *
                     capacity::mobilisedSideStress_psf(s.response);
    // The side load is the side above the weak rock plus the socket's mobilised side force, capped
    // at the shaft's ultimate side resistance.
    const double side_lb =
        std::min(pounds(g.ultimateSide_tons), pounds(g.sideAbove_tons) + s.sideForce_lb);
    s.topLoad_tons = (side_lb + s.tipForce_lb) / kPoundsPerTon;
    return s;
}

OptionalRockTipCurve cohesiveGeomaterialCurve(const CohesiveGeomaterial& g, Warnings& warnings) {
    const std::string tipLayer = layerText(g.tipLayerIndex) + " AT THE TIP: ";
    // Both guards return before any step, so no partial curve is ever produced.
    if (!capacity::isValidInterfaceCondition(g.rock.interfaceCondition)) {
        capacity::warnValue(warnings, tipLayer + "interface condition index",
                            g.rock.interfaceCondition, "", kNoRockTipCurve);
        return std::nullopt;
    }
    if (!(g.socketDiameter_ft > 0.0)) {
        capacity::warnValue(warnings, tipLayer + "socket diameter", g.socketDiameter_ft, "ft",
                            kNoRockTipCurve);
        return std::nullopt;
    }
    RockTipCurve rows{};
    double modulusSum_tsf = g.modulusSum_tsf;
    int modulusCount = g.modulusCount;
    // Each step first adds the tip's core modulus to the running sum. A case sum of 400 tsf over 2
    // and a tip modulus of 100 tsf give 500 / 3, about 166.7 tsf, at the first step and 600 / 4 =
    // 150 tsf at the second.
    for (std::size_t i = 0; i < kRockTipRowCount; ++i) {
        modulusSum_tsf += g.rock.rockCoreModulus_tsf;
        ++modulusCount;
        const CohesiveStep step =
            cohesiveStep(g, kCohesiveMovementRatios[i], modulusSum_tsf / modulusCount);
        for (const std::string& w : step.response.warnings)
            warnings.push_back(tipLayer + w);
        rows[i].topLoad_tons = step.topLoad_tons;
        // The shortening uses this step's own top load.
        rows[i].topMovement_ft =
            step.socketMovement_ft + shorteningAboveSocket_ft(g, step.topLoad_tons);
    }
    return rows;
}

} // namespace qarvo::settlement
