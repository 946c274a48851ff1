/*
 * Builds the load-settlement points of a shaft whose tip is in a cohesionless geomaterial.
 * cohesionlessGeomaterial gathers the inputs from the case and the project: embedded length,
 * socket diameter, modulus and gradient, concrete modulus, and side and tip capacities.
 * elasticPileSolution turns these into the top load and movement at full side mobilisation.
 * cohesionlessGeomaterialCurve spreads that point and the remaining capacity over the rows of a
 * rock-tip curve. Each stage gives no result, with a warning, when an input or an intermediate
 * value leaves the formulas without a positive finite answer.
 */
#include "settlement/cohesionless_geomaterial.h"

#include "capacity/capacity_constants.h"
#include "capacity/decomposed_rock.h"
#include "capacity/depth_walk.h"
#include "input/layer_interpolation.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qarvo::settlement {

namespace {

constexpr double kModulusGiven_tsf = 0.001;          // a smaller bottom modulus counts as none
constexpr double kMinEmbeddedLength_ft = 0.0001;     // a shorter embedment counts as none
constexpr double kModulusPerBlowCount_psf = 46545.4; // 22 pa with pa = 2115.7 psf
constexpr double kBlowCountExponent = 0.82;
// lambda = Ec / G of the geomaterial: Ec in tsf, Em in psf, G = Em / 2(1 + 0.3).
constexpr double kStiffnessRatioFactor = 5200.0;
// Pt = Qs / (1 - R / (kBaseShare cosh(muL))); the base movement under the
// load beyond Pt is kBaseMovementFactor dQ / (Ds kBaseModulusShare Em).
constexpr double kBaseShare = 2.1;
constexpr double kBaseMovementFactor = 0.84;
constexpr double kBaseModulusShare = 0.4;

// Row counts of the curve: the elastic rows come first, then the tip-branch rows, then one final
// row at the larger movement.
constexpr std::size_t kElasticRows = 10;
constexpr std::size_t kTipBranchSteps = 4;
constexpr double kLastMovementFactor = 1.2;

// zeta = ln(2 r (2.5 (1.5 rho - 0.25) + 0.25)): the pile's radius of influence.
double zetaOf(double r, double rho) {
    // With rho = 1 the inner factor is 2.5 x 1.25 + 0.25 = 3.375, so zeta = ln(6.75 r); for r = 10
    // that is ln 67.5, about 4.21. A rho that brings the argument to 1 or below gives a zeta of
    // zero or less, or NaN, which elasticPileSolution rejects.
    return std::log(2.0 * r * (2.5 * (1.5 * rho - 0.25) + 0.25));
}

// R: the movement factor of the top, wt = R Pt / (Em Ds).
double movementFactorR(double r, double rho, double lambda, double zeta, double muL) {
    const double tanhOverMuL = std::tanh(muL) / muL;
    return 5.6 * (1.0 + 8.0 * r * tanhOverMuL / (4.7124 * lambda)) /
           (26.66667 + 12.5664 * r * tanhOverMuL * rho / zeta);
}

bool inputAllowsSolution(const CohesionlessGeomaterial& g, Warnings& warnings) {
    // Every input is checked before returning, so one call can add up to three warnings. The
    // negated tests also fail on NaN.
    const std::size_t before = warnings.size();
    if (!(g.modulus_psf > 0.0))
        capacity::warnValue(warnings, "geomaterial modulus Em at the tip", g.modulus_psf, "psf",
                            kNoRockTipCurve);
    if (!(g.socketDiameter_ft > 0.0))
        capacity::warnValue(warnings, "socket diameter", g.socketDiameter_ft, "ft",
                            kNoRockTipCurve);
    if (!(g.embeddedLength_ft > 0.0))
        capacity::warnValue(warnings, "embedded length", g.embeddedLength_ft, "ft",
                            kNoRockTipCurve);
    return warnings.size() == before;
}

} // namespace

double modulusFromBlowCount_psf(double N) {
    // N = 20 gives 20^0.82, about 11.66, times the constant, near 543,000 psf. N = 0 gives a zero
    // modulus, which inputAllowsSolution later rejects.
    return kModulusPerBlowCount_psf * std::pow(N, kBlowCountExponent);
}

GeomaterialModulus geomaterialModulus(const input::Layer& tipLayer, std::size_t tipLayerIndex,
                                      double N, Warnings& warnings) {
    const double Etop_tsf = tipLayer.ends[0].youngModulus;
    const double Ebottom_tsf = tipLayer.ends[1].youngModulus;
    // A bottom modulus above 0.001 tsf wins over any blow count. Ends of 100 and 200 tsf give Em
    // from 200 tsf, and rho = 150 / 200 = 0.75.
    if (Ebottom_tsf > kModulusGiven_tsf)
        return {capacity::kPsfPerTsf * Ebottom_tsf, (Etop_tsf + Ebottom_tsf) / 2.0 / Ebottom_tsf};
    const double Ntop = tipLayer.ends[0].blowCount;
    const double Nbottom = tipLayer.ends[1].blowCount;
    // Without a modulus, Em comes from N at the tip; the layer's end blow counts set only rho.
    if (Nbottom > 0.0)
        return {modulusFromBlowCount_psf(N), Ntop / Nbottom};
    capacity::warnValue(
        warnings, layerText(tipLayerIndex) + ": blow count at the bottom of the layer", Nbottom, "",
        "leaves the modulus gradient rho undefined (no Young's modulus is given): "
        "rho = 1, a uniform geomaterial, is used");
    return {modulusFromBlowCount_psf(N), 1.0};
}

double embeddedLength_ft(std::span<const input::Layer> layers, std::size_t tipLayerIndex,
                         double shaftLength_ft) {
    // A tip in layer 0 measures from 0 ft, so a 40 ft shaft gives Ls = 40 ft.
    const double aboveTop_ft = tipLayerIndex > 0 ? layers[tipLayerIndex - 1].top_ft : 0.0;
    const double Ls_ft = shaftLength_ft - aboveTop_ft;
    // A difference under 0.0001 ft, negative ones included, falls back to the tip layer's bottom
    // depth.
    return Ls_ft < kMinEmbeddedLength_ft ? layers[tipLayerIndex].bottom_ft : Ls_ft;
}

CohesionlessGeomaterial cohesionlessGeomaterial(const capacity::CaseResult& shaftCase,
                                                const input::Project& project, Warnings& warnings) {
    const std::vector<input::Layer> layers = capacity::wholeFootLayers(project.layers);
    const auto j = static_cast<std::size_t>(shaftCase.tipLayer);
    const input::Layer& tip = layers[j];
    // Clamping to the layer bottom gives a tip below the profile the bottom values. The scaled
    // socket diameter then goes into the state below.
    input::LayerEnd atTip = input::valuesAt(tip, std::min(shaftCase.length_ft, tip.bottom_ft));
    atTip.socketDiameter *= shaftCase.socketScale;

    std::vector<capacity::LayerUnitWeights> unitWeights;
    // Unit weights of each layer down to and including the tip layer, for the effective stress at
    // the tip.
    for (std::size_t k = 0; k <= j; ++k)
        unitWeights.push_back({layers[k].top_ft, layers[k].bottom_ft, layers[k].ends[0].unitWeight,
                               layers[k].ends[1].unitWeight});
    // sigma' at the middle of the tip layer, or at the walk's deepest foot
    // when the tip lies within two socket diameters of it.
    const capacity::DecomposedRockSite site{unitWeights, project.waterTable_ft, shaftCase.length_ft,
                                            project.shaft.DSTART_ft};
    Warnings stateWarnings;
    const capacity::DecomposedRockState state =
        capacity::decomposedRockState(atTip, site, shaftCase.lastStressDepth_ft,
                                      shaftCase.lastEffectiveStress_psf, stateWarnings);
    for (const std::string& w : stateWarnings)
        warnings.push_back(layerText(j) + " AT THE TIP: " + w);

    const GeomaterialModulus modulus = geomaterialModulus(tip, j, state.N, warnings);
    // The socket diameter is the state's, not atTip's, so any replacement the state made carries
    // into the curve.
    return {embeddedLength_ft(layers, j, shaftCase.length_ft),
            state.socketDiameter_ft,
            modulus.modulus_psf,
            modulus.gradient,
            project.shaft.EPILE_tsf,
            shaftCase.ultimateSide_tons,
            capacity::decomposedRockTipForce_tons(state)};
}

std::optional<ElasticPileSolution> elasticPileSolution(const CohesionlessGeomaterial& g,
                                                       Warnings& warnings) {
    if (!inputAllowsSolution(g, warnings))
        return std::nullopt;
    ElasticPileSolution s;
    const double r = g.embeddedLength_ft / g.socketDiameter_ft;
    const double lambda = kStiffnessRatioFactor * g.concreteModulus_tsf / g.modulus_psf;
    s.zeta = zetaOf(r, g.modulusGradient);
    if (!(s.zeta > 0.0)) {
        capacity::warnValue(warnings, "modulus gradient rho", g.modulusGradient, "",
                            "gives no positive zeta in the elastic pile solution and " +
                                std::string(kNoRockTipCurve));
        return std::nullopt;
    }
    // With r = 10, zeta = 4.21 and lambda = 50, muL = 20 x sqrt(2 / 210.5), about 1.95.
    s.muL = 2.0 * r * std::sqrt(2.0 / (s.zeta * lambda));
    s.R = movementFactorR(r, g.modulusGradient, lambda, s.zeta, s.muL);
    // Since Pt = Qs / share, the side capacity equals share times Pt. A share of zero or less
    // leaves Pt with no positive finite value.
    const double share = 1.0 - s.R / (kBaseShare * std::cosh(s.muL));
    if (!(share > 0.0)) {
        capacity::warnValue(warnings, "movement factor R of the elastic pile solution", s.R, "",
                            kNoRockTipCurve);
        return std::nullopt;
    }
    s.topLoad_lb = pounds(g.ultimateSide_tons) / share;
    s.topMovement_ft = s.R * s.topLoad_lb / (g.modulus_psf * g.socketDiameter_ft);
    return s;
}

OptionalRockTipCurve cohesionlessGeomaterialCurve(const CohesionlessGeomaterial& g,
                                                  Warnings& warnings) {
    const std::optional<ElasticPileSolution> s = elasticPileSolution(g, warnings);
    if (!s)
        return std::nullopt;
    RockTipCurve rows{};
    // Row k - 1 holds k tenths of Pt and wt; for example k = 3 gives 0.3 Pt at 0.3 wt. This makes
    // the elastic branch a straight line from the origin.
    for (std::size_t k = 1; k <= kElasticRows; ++k) {
        const double share = static_cast<double>(k) / kElasticRows;
        rows[k - 1].topLoad_tons = share * s->topLoad_lb / kPoundsPerTon;
        rows[k - 1].topMovement_ft = share * s->topMovement_ft;
    }
    const double capacity_lb = pounds(g.ultimateSide_tons + g.ultimateTip_tons);
    // dQ is the capacity left after Pt, and beyond_ft is the base movement it adds.
    const double beyond_lb = capacity_lb - s->topLoad_lb; // dQ
    const double beyond_ft =
        kBaseMovementFactor * beyond_lb / (g.socketDiameter_ft * kBaseModulusShare * g.modulus_psf);
    // Tip-branch rows go on from the elastic end in quarters: k = 2 gives Pt + 0.5 dQ at wt + 0.5
    // beyond_ft, and k = 4 reaches the side and tip capacity together.
    for (std::size_t k = 1; k <= kTipBranchSteps; ++k) {
        const double share = static_cast<double>(k) / kTipBranchSteps;
        rows[kElasticRows + k - 1].topLoad_tons =
            (s->topLoad_lb + share * beyond_lb) / kPoundsPerTon;
        rows[kElasticRows + k - 1].topMovement_ft = s->topMovement_ft + share * beyond_ft;
    }
    // The last row repeats the load of the row before it at 1.2 times the total movement, so the
    // curve ends flat.
    rows.back().topLoad_tons = rows[kRockTipRowCount - 2].topLoad_tons;
    rows.back().topMovement_ft = kLastMovementFactor * (s->topMovement_ft + beyond_ft);
    return rows;
}

} // namespace qarvo::settlement
