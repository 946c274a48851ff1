/*
 * Computes the unit side resistance of one increment. unitSideResistance sends the layer to
 * methodResult, which picks a helper by soil type, and each helper returns the coefficient in use
 * with the resistance it gives. The SideResistance being built is passed down, so the sand rule
 * can record its angles and warnings and the clay rule its blow-count flag. Back in
 * unitSideResistance, the result is zeroed when the coefficient is not positive or the value is
 * negative. It is then capped by the layer's given maximum and paired with the wall perimeter.
 */
#include "capacity/side_resistance.h"

#include "capacity/capacity_constants.h"
#include "capacity/strong_rock.h"
#include "input/estimated_parameters.h"
#include "input/friction_angle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qarvo::capacity {

namespace {

// Inputs below these small thresholds count as not given or as zero.
constexpr double kNoAngle_rad = 0.00001;
constexpr double kNoStrength_psf = 0.00001;
constexpr double kNoStress_psf = 1e-10;
constexpr double kSideLimitGiven_tsf = 5e-8;
constexpr double kMinimumSocketDiameter_ft = 0.001;
constexpr double kBetaSideCap_tsf = 2.1;
constexpr double kNoCap_tsf = std::numeric_limits<double>::infinity();
// 0.47 × atmospheric pressure: preconsolidation stress from N^m (psf).
constexpr double kPreconsolidationScale_psf = 994.37897;
constexpr double kClayStrengthPerBlow_psf = 200.0;
// Clay without a cohesion takes 200 psf per blow; clay shale takes 2000/53 psf per blow.
constexpr double kShaleStrengthPerBlow_psf = 2000.0 / 53.0;

// The side coefficient in use and the unit side resistance it gives.
struct MethodResult {
    double coefficient = 0.0;
    double f_tsf = 0.0;
};

// Uplift factor of the base stress s.
double baseStressFactor(const Loading& loading) {
    if (!isUplift(loading))
        return 1.0;
    // Only uplift changes the base stress. RCYCL 0.75 with a bell ratio of 2 gives 1.5, and with
    // no bell it gives 0.75.
    return loading.RATIO > 1.0 ? loading.RCYCL * loading.RATIO : loading.RCYCL;
}

// Uplift factor of σ'mid in the β-type rules.
double betaStressFactor(const Loading& loading) {
    return isUplift(loading) ? loading.RCYCL : 1.0;
}

// Effective stress at the middle of the one-foot increment ending at z.
double midIncrementStress_psf(const input::LayerEnd& layer, const SideConditions& at) {
    const double effectiveUnitWeight_pcf =
        at.z_ft <= at.waterTable_ft ? layer.unitWeight : layer.unitWeight - kWaterUnitWeight_pcf;
    // σ'v at z less half a foot of unit weight, which is buoyant when z is below the water table.
    // For example, 2000 psf with 120 pcf above water gives 1940 psf.
    return at.sigmaV_psf - 0.5 * effectiveUnitWeight_pcf;
}

MethodResult betaRule(double beta, const input::LayerEnd& layer, const SideConditions& at,
                      double cap_tsf) {
    const double f_tsf =
        beta * midIncrementStress_psf(layer, at) / kPsfPerTsf * betaStressFactor(at.loading);
    // The coefficient returned is β even when the cap cuts f.
    return {beta, std::min(f_tsf, cap_tsf)};
}

// φ and δ of the layer, or both from the blow count when no angle is given.
void setSandAngles(const input::LayerEnd& layer, double sigmaV_psf, SideResistance& out) {
    out.frictionAngle_rad = layer.frictionAngle / kDegreesPerRadian;
    out.interfaceAngle_rad = layer.interfaceAngle / kDegreesPerRadian;
    // A friction angle that is not given makes both angles the one estimated from the blow count,
    // so a given interface angle is then not used.
    if (out.frictionAngle_rad < kNoAngle_rad) {
        out.frictionAngle_rad =
            input::frictionAngleFromBlowCount_deg(layer.blowCount, sigmaV_psf) / kDegreesPerRadian;
        out.interfaceAngle_rad = out.frictionAngle_rad;
    }
}

double overconsolidationRatio(double N, double m, double sigmaV_psf, Warnings& warnings) {
    // Zero stress returns 1 before dividing, and a zero or negative blow count also gives 1, the
    // negative one with a warning. N 20, m 0.6 and σ'v 2000 psf give 994.38 × 6.03 / 2000 ≈ 3.0.
    if (sigmaV_psf < kNoStress_psf)
        return 1.0;
    if (N < 0.0)
        warnValue(warnings, "blow count", N, "",
                  "is negative; the overconsolidation ratio is taken as 1");
    if (N <= 0.0)
        return 1.0;
    return std::max(1.0, kPreconsolidationScale_psf * std::pow(N, m) / sigmaV_psf);
}

double chenKulhawyCoefficient(const input::LayerEnd& layer, const SideConditions& at,
                              double phi_rad, Warnings& warnings) {
    const double ocr =
        overconsolidationRatio(layer.blowCount, at.methodParameter, at.sigmaV_psf, warnings);
    const double sinPhi = std::sin(phi_rad);
    const double atRest = (1.0 - sinPhi) * std::pow(ocr, sinPhi);
    const double passiveRoot = std::tan(45.0 / kDegreesPerRadian + phi_rad / 2.0);
    return std::min(atRest, passiveRoot * passiveRoot);
}

MethodResult sandSide(const input::LayerEnd& layer, const SideConditions& at, SideResistance& out) {
    setSandAngles(layer, at.sigmaV_psf, out);
    // The Ko and Chen–Kulhawy rules scale s = σ'v tan δ times the uplift factor; the β rule uses
    // σ'mid instead.
    const double s_psf =
        at.sigmaV_psf * std::tan(out.interfaceAngle_rad) * baseStressFactor(at.loading);
    switch (at.sandMethod) {
    case SandMethod::Ko:
        return {at.methodParameter, at.methodParameter * s_psf / kPsfPerTsf};
    case SandMethod::Beta: {
        const double beta =
            at.betaLeftZero ? input::sandBetaEstimate(at.z_ft, layer.blowCount) : at.methodParameter;
        return betaRule(beta, layer, at, kBetaSideCap_tsf);
    }
    case SandMethod::ChenKulhawy: {
        const double K = chenKulhawyCoefficient(layer, at, out.frictionAngle_rad, out.warnings);
        return {K, K * s_psf / kPsfPerTsf};
    }
    }
    // Reached only when the method holds a value outside the three enumerators. The empty result
    // has coefficient 0, so f becomes 0.
    warnValue(out.warnings, "sand side friction method", static_cast<double>(at.sandMethod), "",
              "is not 1, 2 or 3; the layer gives no side resistance");
    return {};
}

MethodResult clayeySide(const input::LayerEnd& layer, const SideConditions& at,
                        SideResistance& out) {
    double cu_psf = layer.cohesion;
    if (cu_psf < kNoStrength_psf) {
        if (at.soilType == SoilType::Clay) {
            cu_psf = kClayStrengthPerBlow_psf * layer.blowCount;
            // Only clay, not clay shale, flags the blow-count strength for the warning text.
            out.clayStrengthFromBlowCount = true;
        } else {
            cu_psf = kShaleStrengthPerBlow_psf * layer.blowCount;
        }
    }
    const double alpha = at.methodParameter;
    return {alpha, alpha * cu_psf * baseStressFactor(at.loading) / kPsfPerTsf};
}

MethodResult gravellySide(const input::LayerEnd& layer, const SideConditions& at) {
    if (at.soilType == SoilType::GravellySand) {
        const double beta = at.betaLeftZero ? input::gravellySandBetaEstimate(at.z_ft) : layer.beta;
        return betaRule(beta, layer, at, kBetaSideCap_tsf);
    }
    const double beta = at.betaLeftZero ? input::gravelBetaEstimate(at.z_ft) : layer.beta;
    // Gravel has no cap on f, while gravelly sand stops at 2.1 tsf.
    return betaRule(beta, layer, at, kNoCap_tsf);
}

MethodResult strongRockSideResult(const input::LayerEnd& layer, const SideConditions& at) {
    // The last argument is true in compression and false in uplift.
    const StrongRockSide rock = strongRockSide(at.soilType, layer, !isUplift(at.loading));
    return {rock.coefficient,
            rock.coefficient * rock.rockTerm_psf * baseStressFactor(at.loading) / kPsfPerTsf};
}

// Intermediate geomaterials: f = s / 2000 with s from their own method.
MethodResult intermediateSide(double s_psf, const SideConditions& at) {
    // Coefficient 1 lets the result pass the positive-coefficient test in unitSideResistance.
    return {1.0, s_psf * baseStressFactor(at.loading) / kPsfPerTsf};
}

MethodResult methodResult(const input::LayerEnd& layer, const SideConditions& at,
                          SideResistance& out) {
    switch (at.soilType) {
    case SoilType::Sand:
        return sandSide(layer, at, out);
    case SoilType::Clay:
    case SoilType::Shale:
        return clayeySide(layer, at, out);
    case SoilType::StrongRockSideOrTip:
    case SoilType::StrongRock:
        return strongRockSideResult(layer, at);
    case SoilType::DecomposedRock:
        return intermediateSide(decomposedRockSideStress_psf(at.decomposedRock), at);
    case SoilType::WeakRock:
        return intermediateSide(at.weakRockBaseStress_psf, at);
    case SoilType::GravellySand:
    case SoilType::Gravel:
        return gravellySide(layer, at);
    }
    warnValue(out.warnings, "soil type", static_cast<double>(at.soilType), "",
              "is not a type from 1 to 9; the layer gives no side resistance");
    return {};
}

double wallPerimeter_ft(const input::LayerEnd& layer, const SideConditions& at) {
    // Strong rock with a socket diameter of at least 0.001 ft acts on the socket wall; every other
    // case acts on the stem perimeter.
    if (isStrongRock(at.soilType) && layer.socketDiameter >= kMinimumSocketDiameter_ft)
        return kPi * layer.socketDiameter;
    return kPi * at.shaftDiameter_ft;
}

} // namespace

bool isUplift(const Loading& loading) {
    return loading.KCYCL == 2;
}

SideResistance unitSideResistance(const input::LayerEnd& layer, const SideConditions& at) {
    SideResistance out;
    const MethodResult method = methodResult(layer, at, out);
    out.sideCoefficient = method.coefficient;
    // A zero or negative coefficient gives no resistance, whatever f the rule returned. A negative
    // f with a positive coefficient is warned about and zeroed below.
    out.f_tsf = method.coefficient > 0.0 ? method.f_tsf : 0.0;
    if (out.f_tsf < 0.0) {
        warnValueReplaced(out.warnings, "unit side resistance", out.f_tsf, "tsf",
                          "is negative (negative stress, strength or angle on input)", 0.0);
        out.f_tsf = 0.0;
    }
    const double fmax_tsf = layer.maxSideFriction / kPsfPerTsf;
    // The layer's maximum is in psf. A value at or below 5e-8 tsf counts as not given, so no cap
    // is applied.
    if (fmax_tsf > kSideLimitGiven_tsf)
        out.f_tsf = std::min(out.f_tsf, fmax_tsf);
    out.perimeter_ft = wallPerimeter_ft(layer, at);
    return out;
}

} // namespace qarvo::capacity
