/*
 * Computes the tip resistance Qb in tons of a shaft at one layer end. tipResistance rejects a
 * non-positive tip diameter, sets the base area, and calls methodTip_tons, which picks the sand,
 * clay/shale, strong-rock, decomposed-rock or weak-rock rule by soil type; the strong-rock branch
 * swaps in the socket area. The result is floored at zero, limited by the layer's maximum end
 * bearing over whatever area the method left, and zeroed when KCYCL is 2. Warnings and the clay Nc
 * return in the same TipResistance.
 */
#include "capacity/tip_resistance.h"

#include "capacity/capacity_constants.h"
#include "capacity/strong_rock.h"
#include "input/unit_factors.h"

#include <algorithm>
#include <cmath>

namespace qarvo::capacity {

namespace {

constexpr double kSandTipCap_tsf = 30.0;
constexpr double kSandTipPerBlow_tsf = 0.6;
constexpr double kBlowCountAtCap = 50.0;
constexpr double kLooseSandTip_tons = 0.00001; // not multiplied by the area
constexpr double kReferenceBaseDiameter_in = 50.0;
constexpr double kLargeSandBase_ft = 4.17;
constexpr double kInPerFt = units::kInchesPerFoot;
constexpr double kClayTipCap_tsf = 40.0;
constexpr double kLargeClayBase_ft = 6.25;
constexpr double kSmallestGivenNc = 1e-9;
constexpr double kTsfPerBlowCount = 1.0 / 10.0;
constexpr double kDeepEmbedmentRatio = 3.0;
constexpr double kMinimumSocketDiameter_ft = 0.001;
constexpr double kFixedEndBearingBelow_tsf = -0.000001;

// Phi 33 gives 2.667 x 3 = 8.001 tsf and phi 38 gives 16 + 2.8 x 2 = 21.6 tsf, each times the
// area. At or below 30 degrees a fixed 0.00001 tons is returned, not scaled by the area.
double sandTipFromAngle_tons(double phi_deg, double area_ft2) {
    if (phi_deg <= 30.0)
        return kLooseSandTip_tons;
    if (phi_deg <= 36.0)
        return 2.667 * (phi_deg - 30.0) * area_ft2;
    if (phi_deg <= 41.0)
        return (16.0 + 2.8 * (phi_deg - 36.0)) * area_ft2;
    return kSandTipCap_tsf * area_ft2;
}

// N 20 gives 12 tsf and N 49 gives 29.4 tsf; 50 and above take the 30 tsf cap.
double sandTipFromBlowCount_tsf(double N) {
    return N >= kBlowCountAtCap ? kSandTipCap_tsf
                                : std::min(kSandTipCap_tsf, kSandTipPerBlow_tsf * N);
}

double sandTip_tons(const input::LayerEnd& layer, const TipConditions& at, double area_ft2,
                    Warnings& warnings) {
    const double D_ft = at.tipDiameter_ft;
    // Only a positive blow count selects the blow-count rule, so zero and negative counts both
    // fall through to the friction angle.
    if (layer.blowCount < 0.0)
        warnValue(warnings, "blow count", layer.blowCount, "",
                  "is negative; the tip resistance is taken from the friction angle");
    double Qb_tons =
        layer.blowCount > 0.0
            ? sandTipFromBlowCount_tsf(layer.blowCount) * area_ft2
            : sandTipFromAngle_tons(at.frictionAngle_rad * kDegreesPerRadian, area_ft2);
    if (at.IMOD != 1)
        return Qb_tons;
    // A base wider than 4.17 ft is scaled by 50 in over the diameter in inches: D 6 ft gives
    // 50/72, so 848.2 tons becomes 589.05.
    if (D_ft > kLargeSandBase_ft)
        Qb_tons *= kReferenceBaseDiameter_in / (kInPerFt * D_ft);
    // A tip shallower than ten diameters is scaled by z/(10 D): D 6 ft at z 40 ft gives 40/60.
    // This can stack with the large-base factor.
    if (10.0 * D_ft > at.z_ft)
        Qb_tons *= at.z_ft / (10.0 * D_ft);
    return Qb_tons;
}

// Nc by the undrained strength for an embedment of three diameters or more.
double deepBearingFactor(double cu_psf) {
    if (cu_psf <= 500.0)
        return 6.5;
    if (cu_psf <= 1000.0)
        return 6.5 + 1.5 * (cu_psf - 500.0) / 500.0;
    if (cu_psf < 2000.0)
        return 8.0 + (cu_psf - 1000.0) / 1000.0;
    return 9.0;
}

// r is depth over tip diameter. Below 3 the deep factor is cut by (2/3)(1 + r/6), so r 1.5 gives 9
// x 0.833 = 7.5.
double bearingFactorByDepth(double r, double cu_psf) {
    const double deep = deepBearingFactor(cu_psf);
    return r >= kDeepEmbedmentRatio ? deep : deep * (2.0 / 3.0) * (1.0 + r / 6.0);
}

double bearingFactorNc(const input::LayerEnd& layer, const TipConditions& at) {
    // Without ncGiven the depth rule is used and any layer Nc is ignored. With it, a layer Nc
    // above 1e-9 wins, and otherwise previousNc carries over.
    if (!at.ncGiven)
        return bearingFactorByDepth(at.z_ft / at.tipDiameter_ft, layer.cohesion);
    if (layer.bearingCoefficientNc > kSmallestGivenNc)
        return layer.bearingCoefficientNc;
    return at.previousNc;
}

// Fr for bases wider than 75 in; cu in tsf, 2 cu in kips per square foot.
double largeDiameterFactor(double z_ft, double D_ft, double cu_tsf) {
    if (D_ft <= kLargeClayBase_ft)
        return 1.0;
    // For example, at z 80 ft, D 8 ft and cu 1 tsf: a = 0.015, b = 0.45 x sqrt(2) = 0.636, and the
    // factor is 2.5/(1.44 + 1.59) = 0.825.
    const double a = std::min(0.015, 0.0071 + 0.0021 * z_ft / D_ft);
    // A negative strength gives a negative Qb, set to zero later; keep the root real.
    const double b = std::clamp(0.45 * std::sqrt(std::max(0.0, 2.0 * cu_tsf)), 0.5, 1.5);
    return std::min(1.0, 2.5 / (kInPerFt * a * D_ft + 2.5 * b));
}

double clayeyTip_tons(const input::LayerEnd& layer, const TipConditions& at, double area_ft2,
                      TipResistance& out) {
    out.Nc = bearingFactorNc(layer, at);
    // Without cuGiven, strength is the blow count times 0.1 tsf, so N 20 is 2 tsf.
    const double cu_tsf =
        at.cuGiven ? layer.cohesion / kPsfPerTsf : layer.blowCount * kTsfPerBlowCount;
    double q_tsf = out.Nc * cu_tsf;
    // Only Clay is capped at 40 tsf; Shale keeps Nc x cu, such as 54 tsf for a 6 tsf strength.
    if (at.soilType == SoilType::Clay)
        q_tsf = std::min(kClayTipCap_tsf, q_tsf);
    return q_tsf * area_ft2 * largeDiameterFactor(at.z_ft, at.tipDiameter_ft, cu_tsf);
}

double socketDiameter_ft(const input::LayerEnd& layer, const TipConditions& at,
                         Warnings& warnings) {
    // Zero and negative products fall below 0.001 ft too, so they also take the tip diameter.
    const double B_ft = layer.socketDiameter * at.socketScale;
    if (B_ft >= kMinimumSocketDiameter_ft)
        return B_ft;
    warnValueReplaced(warnings, "socket diameter", B_ft, "ft", "is below 0.001 ft",
                      at.tipDiameter_ft);
    return at.tipDiameter_ft;
}

// Qb by the method of the type; sets the area the end-bearing limit applies to.
double methodTip_tons(const input::LayerEnd& layer, const TipConditions& at, TipResistance& out) {
    switch (at.soilType) {
    case SoilType::Sand:
    case SoilType::GravellySand:
    case SoilType::Gravel:
        return sandTip_tons(layer, at, out.area_ft2, out.warnings);
    case SoilType::Clay:
    case SoilType::Shale:
        return clayeyTip_tons(layer, at, out.area_ft2, out);
    case SoilType::StrongRockSideOrTip:
    case SoilType::StrongRock: {
        const double B_ft = socketDiameter_ft(layer, at, out.warnings);
        // The end-bearing limit in tipResistance divides by out.area_ft2, so for strong rock it
        // acts over the socket.
        out.area_ft2 = kQuarterPi * B_ft * B_ft;
        return strongRockTipForce_tons(at.soilType, layer, B_ft, out.warnings);
    }
    case SoilType::DecomposedRock:
        return decomposedRockTipForce_tons(at.decomposedRock);
    case SoilType::WeakRock:
        return at.weakRockTipForce_tons;
    }
    warnValue(out.warnings, "soil type", static_cast<double>(at.soilType), "",
              "is not a type from 1 to 9; the layer gives no tip resistance");
    return 0.0;
}

// The maximum unit end bearing qmax: a negative one is the tip resistance itself.
double limitedByEndBearing_tons(double Qb_tons, double qmax_tsf, double area_ft2) {
    // A qmax below -0.000001 tsf sets Qb to |qmax| times the area whatever the method gave, and
    // the next test sets the same value. A positive qmax only lowers Qb: sand at 18 tsf under a 10
    // tsf limit becomes 10 tsf x area.
    if (qmax_tsf < kFixedEndBearingBelow_tsf)
        Qb_tons = std::abs(qmax_tsf) * area_ft2;
    if (qmax_tsf < Qb_tons / area_ft2)
        Qb_tons = std::abs(qmax_tsf) * area_ft2;
    return Qb_tons;
}

} // namespace

TipResistance tipResistance(const input::LayerEnd& layer, const TipConditions& at) {
    TipResistance out;
    // Returning here keeps the area from being zero, since the clay rule divides depth by the
    // diameter and the limit divides Qb by the area; the tests read Qb as 0.
    if (at.tipDiameter_ft <= 0.0) {
        warnValue(out.warnings, "tip diameter", at.tipDiameter_ft, "ft",
                  "is not positive; the shaft gives no tip resistance");
        return out;
    }
    out.area_ft2 = kQuarterPi * at.tipDiameter_ft * at.tipDiameter_ft;
    double Qb_tons = methodTip_tons(layer, at, out);
    // Floored before the limit, so the limit never receives a negative Qb.
    if (Qb_tons < 0.0) {
        warnValueReplaced(out.warnings, "tip resistance", Qb_tons, "tons",
                          "is negative (negative strength or blow count on input)", 0.0);
        Qb_tons = 0.0;
    }
    // maxEndBearing is in psf; the tests read 2000 psf as 1 tsf.
    Qb_tons = limitedByEndBearing_tons(Qb_tons, layer.maxEndBearing / kPsfPerTsf, out.area_ft2);
    // KCYCL 2 zeroes the tip for every type as the last step, keeping the warnings and area
    // already set.
    out.Qb_tons = at.KCYCL == 2 ? 0.0 : Qb_tons;
    return out;
}

} // namespace qarvo::capacity
