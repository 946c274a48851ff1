/*
 * Builds the fifteen-point load-settlement curve of a shaft whose tip stands in a rock socket.
 * rockSocketShaft gathers the socket zone, the two diameters and the concrete modulus. The zone is
 * the run of rock layers ending at the tip. rockSocketCurve reduces the socket's average intact
 * modulus by its average RQD and reads the influence factor. For each movement ratio it computes
 * the socket head's load and movement, capped at the socket capacity. It then carries the head to
 * the surface twice through transferToSurface: the lower-bound pass decides how much side above
 * the socket the top columns add, and the upper-bound pass gives the second pair.
 */
#include "settlement/rock_socket.h"

#include "input/soil_type.h"
#include "settlement/linear_interpolation.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <cmath>

namespace qarvo::settlement {

namespace {

// A curve of y against ascending x: linear between the points, the end
// values beyond them.
template <std::size_t N> struct Curve {
    std::array<double, N> x;
    std::array<double, N> y;

    // The negated test sends where at or below x.front(), and NaN, to y.front(). Otherwise the
    // first x[k] at or above where closes the piece. For example, RQD 85 falls in (80, 90] and
    // gives 0.47 + 0.5 * (0.73 - 0.47) = 0.6.
    double at(double where) const {
        if (!(where > x.front()))
            return y.front();
        for (std::size_t k = 1; k < N; ++k)
            if (where <= x[k])
                return linear(x[k - 1], y[k - 1], x[k], y[k], where);
        // Reached only when where lies beyond x.back().
        return y.back();
    }
};

// clang-format off
constexpr Curve<12> kModulusFactorByRQD{
    /* RQD (%) */ {0.0, 10.0,  20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 95.0, 100.0},
    /* Em / Ei */ {0.1, 0.105, 0.11, 0.12, 0.13, 0.14, 0.17, 0.2,  0.47, 0.73, 0.85, 1.0}};

// Influence factor I against r = Lsock / Ds, one curve per Ec / Em.
constexpr std::array<double, 10> kSlenderness{0, 1, 2, 4, 5, 6, 8, 10, 12, 20};
struct InfluenceCurve {
    double EcOverEm;
    std::array<double, 10> I;
};
// Rows ascend by EcOverEm because settlementInfluenceFactor uses these values as the x of a Curve,
// which needs ascending x.
constexpr std::array<InfluenceCurve, 4> kInfluenceCurves{{
    {  10.0, {1.1, 0.5,  0.44, 0.395, 0.385, 0.375, 0.373, 0.37,  0.367, 0.365}},
    {  50.0, {1.1, 0.45, 0.35, 0.28,  0.26,  0.24,  0.23,  0.215, 0.205, 0.2}},
    { 100.0, {1.1, 0.43, 0.34, 0.255, 0.235, 0.21,  0.19,  0.18,  0.16,  0.155}},
    {5000.0, {1.1, 0.4,  0.33, 0.23,  0.21,  0.19,  0.16,  0.13,  0.11,  0.085}},
}};

// Normalised side load transfer against v = movement / D, sampled at
// v = 0, 0.001, ... 0.020 (first line v = 0 to 0.010, second 0.011 to 0.020).
constexpr std::size_t kSideSamples = 21;
using SideCurve = std::array<double, kSideSamples>;
// Only input::kSand reads the sand curves; normalisedSideLoad sends every other soil type to the
// clay curves.
constexpr SideCurve kSandLower{0,    0.22, 0.4,  0.54, 0.67, 0.74, 0.82, 0.87, 0.9,  0.92, 0.93,
                                     0.93, 0.93, 0.93, 0.92, 0.92, 0.92, 0.91, 0.91, 0.9,  0.9};
constexpr SideCurve kClayLower{0,    0.29, 0.52, 0.7,  0.78, 0.84, 0.87, 0.89, 0.89, 0.88, 0.87,
                                     0.86, 0.85, 0.84, 0.83, 0.82, 0.8,  0.78, 0.77, 0.76, 0.75};
constexpr SideCurve kSandUpper{0,    0.45, 0.76, 0.9,  0.95, 0.98, 1.0,  1.0,  1.0,  1.0,  1.0,
                                     1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0};
constexpr SideCurve kClayUpper{0,    0.74, 0.92, 0.97, 1.0,  1.01, 1.02, 1.02, 1.02, 1.01, 1.01,
                                     1.0,  1.0,  0.99, 0.98, 0.97, 0.96, 0.95, 0.94, 0.93, 0.92};
// clang-format on

constexpr SideCurve sideSamplePoints() {
    // Each sample is 0.001 times its index, so index 20 gives 0.020, the last point.
    SideCurve v{};
    for (std::size_t k = 0; k < kSideSamples; ++k)
        v[k] = 0.001 * static_cast<double>(k);
    return v;
}
constexpr SideCurve kSideSamplePoints = sideSamplePoints();

constexpr double kMaxRQD_percent = 100.0;
// Any diameter below this, zero and negative included, makes socketDiameter_ft use the stem
// diameter.
constexpr double kMinSocketDiameter_ft = 0.001; // a smaller one counts as not given
// The side above the socket is fully mobilised at this head movement.
constexpr double kFullSideMobilisation_ft = 0.017;
// It is multiplied by the side load at the layer's bottom movement, so the tolerance scales with
// that first estimate.
constexpr double kTransferTolerance = 0.1; // of the layer's first side estimate
constexpr int kMaxTransferRepetitions = 1000;
// Layer side resistances below this are set to zero by transferToSurface, and transferThroughLayer
// stops after one pass for them.
constexpr double kNoSideResistance_tons = 1e-20;

// The shaft layer table with entry 0 for the ground surface.
struct Entries {
    std::span<const capacity::ShaftLayerReach> reached;

    // Index k counts entries, not layers: 0 is the ground surface and k is the bottom of reached[k
    // - 1], where depth and cumulative side are read.
    double depth_ft(std::size_t k) const { return k == 0 ? 0.0 : reached[k - 1].depthReached_ft; }
    double side_tons(std::size_t k) const {
        return k == 0 ? 0.0 : reached[k - 1].cumulativeSide_tons;
    }
};

double averageOfEnds(double top, double bottom) {
    return (top + bottom) / 2.0;
}

// Any value not at most 100 is replaced by 100 with a warning naming the layer and the end, and
// NaN fails that test too. Values at or below 100 pass unchanged, negatives included.
double guardedRQD(double RQD_percent, std::size_t layerIndex, const char* end, Warnings& warnings) {
    if (RQD_percent <= kMaxRQD_percent)
        return RQD_percent;
    capacity::warnValueReplaced(warnings, layerText(layerIndex) + ": RQD at the " + end,
                                RQD_percent, "%", "is above 100 %", kMaxRQD_percent);
    return kMaxRQD_percent;
}

// One layer above the socket as the load transfer sees it.
struct TransferLayer {
    int type = 0;
    double side_tons = 0.0; // Ql, its ultimate side resistance
    double length_ft = 0.0; // tl
};

// settled is false only when the repetition limit was hit; topLoad_tons then holds the last
// estimate.
struct LayerTransfer {
    double topLoad_tons = 0.0;
    double topV = 0.0; // movement over the shaft diameter at the layer's top
    bool settled = true;
};

// Carries load Pb at normalised movement vb from the bottom of a layer to
// its top: the side transfer at the layer's mean movement adds load, the
// shortening under the top load adds movement, until two estimates of the
// top load agree within a tenth of the first side estimate.
LayerTransfer transferThroughLayer(const TransferLayer& layer, SideBound bound, double Pb_tons,
                                   double vb, double axialStiffness_tons) {
    // The side fraction at the bottom movement stays fixed; each repetition re-reads only the top
    // fraction and averages the two.
    const double fb = normalisedSideLoad(layer.type, bound, vb);
    const double tolerance_tons = kTransferTolerance * fb * layer.side_tons;
    // The first guess takes the bottom fraction for the whole layer.
    double Ptop_tons = Pb_tons + fb * layer.side_tons;
    LayerTransfer t;
    for (int repetition = 1;; ++repetition) {
        // Shortening is Ptop * tl / (pi/4 * Ec * D^2). The extra D in the stiffness divides it by
        // D, so it adds directly to the normalised movement.
        t.topV = Ptop_tons * layer.length_ft / axialStiffness_tons + vb;
        const double ft = normalisedSideLoad(layer.type, bound, t.topV);
        t.topLoad_tons = Pb_tons + (ft + fb) / 2.0 * layer.side_tons;
        // A layer at or below kNoSideResistance_tons stops after the first pass, whatever the
        // change.
        const bool changed = std::fabs(t.topLoad_tons - Ptop_tons) > tolerance_tons &&
                             layer.side_tons > kNoSideResistance_tons;
        if (!changed)
            return t;
        if (repetition == kMaxTransferRepetitions) {
            t.settled = false;
            return t;
        }
        Ptop_tons = t.topLoad_tons;
    }
}

double socketDiameter_ft(const capacity::CaseResult& shaftCase, const input::Project& project,
                         Warnings& warnings) {
    // tipLayer indexes the profile's layers. The socket diameter is read at the top end of that
    // layer and multiplied by the case's socketScale.
    const auto j = static_cast<std::size_t>(shaftCase.tipLayer);
    const double Ds_ft = project.layers[j].ends[0].socketDiameter * shaftCase.socketScale;
    if (Ds_ft >= kMinSocketDiameter_ft)
        return Ds_ft;
    capacity::warnValue(warnings, layerText(j) + ": socket diameter at the top of the layer", Ds_ft,
                        "ft", "is not given: the stem diameter is used");
    return shaftCase.shaft.stemDiameter_ft;
}

bool socketAllowsCurve(const RockSocketShaft& s, double Em_tsf, Warnings& warnings) {
    // Each failed check adds one warning, so the curve is refused when the count grew. Every check
    // runs, so each missing value is reported.
    const std::size_t before = warnings.size();
    if (!(s.zone.length_ft() > 0.0))
        capacity::warnValue(warnings, "rock socket length", s.zone.length_ft(), "ft",
                            kNoRockTipCurve);
    if (!(Em_tsf > 0.0))
        capacity::warnValue(warnings, "rock mass modulus Em of the socket", Em_tsf, "tsf",
                            kNoRockTipCurve);
    if (!(s.socketDiameter_ft > 0.0))
        capacity::warnValue(warnings, "socket diameter", s.socketDiameter_ft, "ft",
                            kNoRockTipCurve);
    if (!(s.shaftDiameter_ft > 0.0))
        capacity::warnValue(warnings, "stem diameter", s.shaftDiameter_ft, "ft", kNoRockTipCurve);
    return warnings.size() == before;
}

// The socket head at movement ratio w / Ds: the socket load, and the
// socket's own movement plus the shortening of the whole shaft under that
// load over the socket's cross-section.
LoadAndMovement socketHead(const RockSocketShaft& s, double loadPerRatio_tons, double ratio) {
    // The shortening spreads the full socket load over the socket's area along zone.tip_ft, the
    // whole length from the surface to the tip.
    const double Ds_ft = s.socketDiameter_ft;
    const double load_tons = loadPerRatio_tons * ratio;
    const double shortening_ft =
        load_tons * s.zone.tip_ft / (kQuarterPi * Ds_ft * Ds_ft * s.concreteModulus_tsf);
    // ratio * Ds is the socket's own settlement w, since loadPerRatio_tons is the load at w = Ds.
    return {load_tons, ratio * Ds_ft + shortening_ft};
}

} // namespace

double rockMassModulusFactor(double RQD_percent) {
    return kModulusFactorByRQD.at(RQD_percent);
}

double settlementInfluenceFactor(double EcOverEm, double lengthOverDiameter) {
    // Interpolates twice: first along slenderness within each stiffness row, then across the rows
    // by Ec/Em, clamped to the end rows. For example, Ec/Em = 30 at r = 4 reads 0.395 and 0.28 and
    // gives 0.395 + 0.5 * (0.28 - 0.395) = 0.3375.
    Curve<kInfluenceCurves.size()> acrossStiffness{};
    for (std::size_t k = 0; k < kInfluenceCurves.size(); ++k) {
        acrossStiffness.x[k] = kInfluenceCurves[k].EcOverEm;
        acrossStiffness.y[k] =
            Curve<kSlenderness.size()>{kSlenderness, kInfluenceCurves[k].I}.at(lengthOverDiameter);
    }
    return acrossStiffness.at(EcOverEm);
}

double normalisedSideLoad(int soilType, SideBound bound, double v) {
    const bool sand = soilType == input::kSand;
    // Movements beyond 0.020 keep the last sample's value.
    const SideCurve& load = bound == SideBound::Lower ? (sand ? kSandLower : kClayLower)
                                                      : (sand ? kSandUpper : kClayUpper);
    return Curve<kSideSamples>{kSideSamplePoints, load}.at(v);
}

RockSocketZone rockSocketZone(std::span<const capacity::ShaftLayerReach> reached,
                              std::span<const input::Layer> layers, double tipResistance_tons,
                              Warnings& warnings) {
    const Entries entries{reached};
    // j equals the number of reached layers, so entry j is the tip.
    const std::size_t j = reached.size();
    RockSocketZone zone;
    // The socket is the unbroken run of rock layers (codes 4 to 7) that ends
    // with the tip layer; gravelly sand and gravel (8, 9) are soils.
    const auto isSocketRock = [](const capacity::ShaftLayerReach& r) {
        return r.type >= input::kStrongRock && r.type <= input::kStrongRockSideAndBase;
    };
    // Counts rock layers from the tip upward up to the first that is not rock. A tip layer that is
    // not rock gives a count of 0, and top equals j.
    zone.layerCount = static_cast<std::size_t>(
        std::find_if_not(reached.rbegin(), reached.rend(), isSocketRock) - reached.rbegin());
    const std::size_t top = j - zone.layerCount;
    zone.top_ft = entries.depth_ft(top);
    zone.tip_ft = entries.depth_ft(j);
    zone.sideAbove_tons = entries.side_tons(top);
    // The side between the socket's top and the tip, plus the tip resistance.
    zone.capacity_tons = entries.side_tons(j) - zone.sideAbove_tons + tipResistance_tons;
    // Entries top + 1 to j are the socket layers; layers[k - 1] is read as the profile layer of
    // reached[k - 1].
    for (std::size_t k = top + 1; k <= j; ++k) {
        const input::Layer& layer = layers[k - 1];
        const double length_ft = entries.depth_ft(k) - entries.depth_ft(k - 1);
        // Length-weighted sums of the two ends' averages; the block below divides them by the
        // socket length.
        zone.averageModulus_tsf +=
            averageOfEnds(layer.ends[0].elasticModulus, layer.ends[1].elasticModulus) * length_ft;
        zone.averageRQD_percent +=
            averageOfEnds(guardedRQD(layer.ends[0].RQD, k - 1, "top", warnings),
                          guardedRQD(layer.ends[1].RQD, k - 1, "bottom", warnings)) *
            length_ft;
    }
    // With zero length both averages stay 0, so Em is 0 and socketAllowsCurve refuses the curve.
    if (zone.length_ft() > 0.0) {
        zone.averageModulus_tsf /= zone.length_ft();
        zone.averageRQD_percent /= zone.length_ft();
    }
    return zone;
}

LoadAndMovement transferToSurface(std::span<const capacity::ShaftLayerReach> aboveSocket,
                                  SideBound bound, LoadAndMovement head, double shaftDiameter_ft,
                                  double concreteModulus_tsf, Warnings& warnings) {
    const Entries entries{aboveSocket};
    const double D_ft = shaftDiameter_ft;
    // pi/4 * Ec * D^3, the axial stiffness of the stem times D, so shortening divided by it comes
    // out already over D.
    const double axialStiffness_tons = kQuarterPi * concreteModulus_tsf * D_ft * D_ft * D_ft;
    const double vHead = head.movement_ft / D_ft;
    double P_tons = head.load_tons;
    double v = vHead;
    // Walks upward from the layer just above the socket to the surface. Each layer's top load and
    // movement become the bottom values of the layer above; an empty span returns the head
    // unchanged.
    for (std::size_t k = aboveSocket.size(); k >= 1; --k) {
        const double side_tons = entries.side_tons(k) - entries.side_tons(k - 1);
        // A layer's own side is the difference of cumulative values; values below the threshold
        // become 0.
        const TransferLayer layer{aboveSocket[k - 1].type,
                                  side_tons < kNoSideResistance_tons ? 0.0 : side_tons,
                                  entries.depth_ft(k) - entries.depth_ft(k - 1)};
        const LayerTransfer t = transferThroughLayer(layer, bound, P_tons, v, axialStiffness_tons);
        if (!t.settled)
            warnings.push_back(
                layerText(k - 1) + ": the " + (bound == SideBound::Lower ? "lower" : "upper") +
                "-bound load transfer above the rock socket did not settle within " +
                std::to_string(kMaxTransferRepetitions) + " repetitions; its last value is used");
        P_tons = t.topLoad_tons;
        v = t.topV;
    }
    // The movement returned is the head movement plus the accumulated shortening (v - vHead) * D.
    return {P_tons, head.movement_ft + (v - vHead) * D_ft};
}

RockSocketShaft rockSocketShaft(const capacity::CaseResult& shaftCase,
                                const input::Project& project, Warnings& warnings) {
    RockSocketShaft s;
    s.zone =
        rockSocketZone(shaftCase.shaftLayers, project.layers, shaftCase.ultimateTip_tons, warnings);
    s.reached = shaftCase.shaftLayers;
    s.shaftDiameter_ft = shaftCase.shaft.stemDiameter_ft;
    s.socketDiameter_ft = socketDiameter_ft(shaftCase, project, warnings);
    s.concreteModulus_tsf = project.shaft.EPILE_tsf;
    return s;
}

OptionalRockTipCurve rockSocketCurve(const RockSocketShaft& s, Warnings& warnings) {
    const RockSocketZone& zone = s.zone;
    // For example, an intact average of 2000 tsf at RQD 85 gives 2000 * 0.6 = 1200 tsf.
    const double Em_tsf = zone.averageModulus_tsf * rockMassModulusFactor(zone.averageRQD_percent);
    if (!socketAllowsCurve(s, Em_tsf, warnings))
        return std::nullopt;
    const double Ds_ft = s.socketDiameter_ft;
    const double I =
        settlementInfluenceFactor(s.concreteModulus_tsf / Em_tsf, zone.length_ft() / Ds_ft);
    const double loadPerRatio_tons = Em_tsf * Ds_ft * Ds_ft / I; // socket load at w = Ds
    // The reached layers before the socket, in order from the surface.
    const std::span<const capacity::ShaftLayerReach> above =
        std::span(s.reached).first(s.reached.size() - zone.layerCount);
    // With a single reached layer there is nothing above, so both passes are skipped and the head,
    // or the top point, stands in.
    const bool tipInFirstLayer = s.reached.size() == 1;

    RockTipCurve rows{};
    for (std::size_t i = 0; i < kRockTipRowCount; ++i) {
        // The cap holds the load at the socket capacity. For example, capacity 600 tons over 20000
        // tons per unit ratio caps the ratio at 0.03, so the rows at 0.05 and 0.1 repeat the 0.03
        // point.
        const double ratio =
            std::min(kSocketMovementRatios[i], zone.capacity_tons / loadPerRatio_tons);
        const LoadAndMovement head = socketHead(s, loadPerRatio_tons, ratio);
        const LoadAndMovement lower =
            tipInFirstLayer ? head
                            : transferToSurface(above, SideBound::Lower, head, s.shaftDiameter_ft,
                                                s.concreteModulus_tsf, warnings);
        // The side above the socket counts in proportion to the lower-bound top movement over
        // 0.017 ft, at most fully; 0.0085 ft mobilises half. The top row keeps the head's
        // movement.
        const double mobilised = std::min(lower.movement_ft / kFullSideMobilisation_ft, 1.0);
        const LoadAndMovement top{zone.sideAbove_tons * mobilised + head.load_tons,
                                  head.movement_ft};
        const LoadAndMovement upper =
            tipInFirstLayer ? top
                            : transferToSurface(above, SideBound::Upper, head, s.shaftDiameter_ft,
                                                s.concreteModulus_tsf, warnings);
        // The top columns hold the head plus the mobilised side; the second pair holds the
        // upper-bound transfer.
        rows[i] = {top.load_tons, top.movement_ft, upper.load_tons, upper.movement_ft};
    }
    return rows;
}

} // namespace qarvo::settlement
