/*
 * Runs the weak-rock socket method for one depth increment at a time and returns the side stress,
 * the tip force and any warnings. WeakRockCase::evaluate drives the whole path: it finds the
 * socket lengths from the layer walk, folds the increment's Ei into the case's running average,
 * and settles the socket diameter and geometry. socketResponse then chains the chart lookups and
 * the guarded formulas into qu, sigmaN, fa, Em, n, the shape factors, Theta and Kb, and
 * checkRanges adds range warnings. One WeakRockCase keeps the Ei sum and count and three once-only
 * warning flags across the increments of a case, so increments must go through the same object in
 * depth order.
 */
#include "capacity/weak_rock.h"

#include "format/fixed_format.h"
#include "input/unit_factors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace qarvo::capacity {

namespace {

// The method's constants, in the digits its charts and regressions were fitted with.
constexpr double kPi = units::kPiOfLoadTransfer;
using units::kQuarterPi;
constexpr double kDegreesToRadians = kPi / 180.0;
// Divides tan(phi_rc) in the smooth-socket side resistance, so an interface angle of 30 degrees
// leaves alpha qu unchanged.
constexpr double kTan30 = 0.57735187;               // tan 30 degrees with pi as 3.1416
constexpr double kAtmosphericPressure_psf = 2115.7; // pa
constexpr double kFluidConcreteUnitWeight_pcf = 150.0;
// fluidConcreteDepth_ft clamps zc to this, so sigmaN = 150 zc M stops growing below 40 ft.
constexpr double kMaxFluidConcreteDepth_ft = 40.0; // depth below which the pressure stops growing
// wt = 0.05 B; for B = 3 ft the tip settlement is 0.15 ft.
constexpr double kTipSettlementPerDiameter = 0.05; // wt / B
using units::kMillimetresPerFoot;
using units::kPsfPerTsf;
constexpr double kLbPerTon = units::kPoundsPerTon;
constexpr double kInchesPerMetre = units::kInchesPerMetreExact;
// A scaled socket diameter below this counts as not given and falls back to the shaft diameter.
constexpr double kMinSocketDiameter_ft = 0.001; // below it no socket diameter is given

// Ranges the method was fitted to.
constexpr double kMinLengthOverDiameter = 2.0;
constexpr double kMaxLengthOverDiameter = 20.0;
constexpr double kMinModulusRatioEcEm = 10.0;
constexpr double kMaxModulusRatioEcEm = 500.0;
// checkRanges warns once per case when B falls below this.
constexpr double kMinSocketDiameterInRange_ft = 1.64;

// Soil type codes of the layers that form a rock socket.
constexpr int kWeakRock = 6;
constexpr int kStrongRockSideAndBase = 7;

// A table of y against ascending x.
template <std::size_t N> struct Curve {
    // x must be ascending for bracket; y[i] belongs to x[i].
    std::array<double, N> x;
    std::array<double, N> y;
};

// A chart: one row per row coordinate, one value per column coordinate.
template <std::size_t Cols> struct ChartRow {
    // Row coordinates must ascend from row to row, because bracket walks them in order.
    double at;
    std::array<double, Cols> values;
};
template <std::size_t Rows, std::size_t Cols> struct Chart {
    // Column coordinates, ascending; values[c] of each row belongs to columns[c].
    std::array<double, Cols> columns;
    std::array<ChartRow<Cols>, Rows> rows;
};

// clang-format off
// Chart M: slump (in) by depth of the fluid concrete zc (ft).
constexpr Chart<3, 4> kChartM{
    {0.0, 13.12, 26.25, 39.37},
    {{
        {5.00, {1.0, 0.52, 0.47, 0.35}},
        {6.89, {1.0, 0.96, 0.75, 0.65}},
        {8.86, {1.0, 1.00, 1.00, 0.90}},
    }}};

// Chart alpha: qu (psf) by sigmaN / pa.
constexpr Chart<6, 7> kChartAlpha{
    {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0},
    {{
        { 10415.0, {0.200, 0.340, 0.450, 0.500, 0.500, 0.500, 0.500}},
        { 20830.0, {0.145, 0.235, 0.300, 0.360, 0.400, 0.440, 0.470}},
        { 41660.0, {0.107, 0.160, 0.208, 0.245, 0.260, 0.275, 0.290}},
        { 62490.0, {0.085, 0.140, 0.160, 0.185, 0.210, 0.220, 0.225}},
        { 83320.0, {0.070, 0.118, 0.140, 0.155, 0.160, 0.168, 0.172}},
        {104150.0, {0.066, 0.100, 0.122, 0.140, 0.150, 0.153, 0.156}},
    }}};

// Chart n: qu / pa by a = 2000 Em / sigmaN. The chart's last interval,
// 3000 to 4000, has no column of its own: the 3000 column serves at and
// above 3000.
constexpr Chart<6, 7> kChartN{
    {400.0, 500.0, 600.0, 1000.0, 1500.0, 2000.0, 3000.0},
    {{
        { 5.0, {0.500, 0.50, 0.500, 0.46, 0.420, 0.405, 0.400}},
        {14.0, {0.500, 0.48, 0.450, 0.38, 0.350, 0.375, 0.240}},
        {24.0, {0.472, 0.42, 0.375, 0.29, 0.255, 0.145, 0.075}},
        {28.0, {0.458, 0.40, 0.345, 0.26, 0.220, 0.110, 0.000}},
        {36.0, {0.430, 0.36, 0.290, 0.18, 0.150, 0.040, 0.000}},
        {48.0, {0.400, 0.30, 0.210, 0.08, 0.050, 0.018, 0.000}},
    }}};

// Joint tables: Em / Ei by RQD (%).
constexpr Curve<4> kClosedJoints{{20.0, 50.0, 70.0, 100.0}, {0.05, 0.15, 0.70, 1.00}};
constexpr Curve<4> kOpenJoints{{20.0, 50.0, 70.0, 100.0}, {0.05, 0.10, 0.30, 0.60}};

// Reduction factor Omega by Em / Ei.
constexpr Curve<6> kReductionOmega{{0.02, 0.05, 0.1, 0.3, 0.5, 1.0},
                                   {0.3,  0.45, 0.55, 0.7, 0.8, 1.0}};
// clang-format on

// Where x falls among ascending points: the two points around it and the
// weight of the upper one. Outside the points the nearest end point alone.
struct Bracket {
    std::size_t lower;
    std::size_t upper;
    // Weight of the upper point. It is 0 whenever lower == upper, so between() returns the end
    // value unchanged.
    double weight;
};

// Clamps outside the range: x at or below the first point, and also NaN, maps to point 0; x at or
// above the last point maps to the last. Otherwise the loop stops because x < back. Example on
// chart n's columns with x = 700: upper walks to 3 (1000), lower is 2 (600) and the weight is (700
// − 600)/400 = 0.25.
template <std::size_t N> Bracket bracket(const std::array<double, N>& points, double x) {
    if (!(x > points.front()))
        return {0, 0, 0.0};
    if (x >= points.back())
        return {N - 1, N - 1, 0.0};
    std::size_t upper = 1;
    while (x > points[upper])
        ++upper;
    const std::size_t lower = upper - 1;
    return {lower, upper, (x - points[lower]) / (points[upper] - points[lower])};
}

// Linear blend: weight 0 gives a, weight 1 gives b.
double between(double a, double b, double weight) {
    return a + weight * (b - a);
}

template <std::size_t N> double curveValue(const Curve<N>& curve, double x) {
    const Bracket b = bracket(curve.x, x);
    return between(curve.y[b.lower], curve.y[b.upper], b.weight);
}

// Interpolates in the row coordinate within each of the two columns around
// the column coordinate, then between those columns.
template <std::size_t Rows, std::size_t Cols>
double chartValue(const Chart<Rows, Cols>& chart, double rowAt, double columnAt) {
    // Collects each row's coordinate so bracket can be reused for the row direction.
    std::array<double, Rows> rowPoints{};
    std::transform(chart.rows.begin(), chart.rows.end(), rowPoints.begin(),
                   [](const ChartRow<Cols>& r) { return r.at; });
    const Bracket row = bracket(rowPoints, rowAt);
    const Bracket column = bracket(chart.columns, columnAt);
    // Value in column c at the row coordinate, blended between the two bracketing rows.
    const auto inColumn = [&](std::size_t c) {
        return between(chart.rows[row.lower].values[c], chart.rows[row.upper].values[c],
                       row.weight);
    };
    // Example on chart M with slump 6 in and zc 20 ft: the row weight is 1/1.89 ≈ 0.529, giving
    // 0.753 in column 13.12 and 0.618 in column 26.25. The column weight is 6.88/13.13 ≈ 0.524, so
    // M ≈ 0.68.
    return between(inColumn(column.lower), inColumn(column.upper), column.weight);
}

// A value for a warning text, shortest form, C locale.
std::string number(double value) {
    std::array<char, 32> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 6);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("?");
}

// Any qu that is not above zero, NaN included, becomes 0. Every later qu-based quantity then comes
// out zero.
double guardedStrength_psf(double qu_psf, std::vector<std::string>& warnings) {
    if (qu_psf > 0.0)
        return qu_psf;
    warnings.push_back("rock compressive strength qu = " + number(qu_psf) +
                       " psf is not positive: 0 is used, the socket carries no side or tip "
                       "resistance");
    return 0.0;
}

// sigmaN (psf): the fluid concrete's lateral pressure at the socket's middle.
double fluidConcretePressure_psf(double slump_in, double zc_ft) {
    // Example: zc 20 ft with M ≈ 0.68 gives sigmaN ≈ 150·20·0.68 ≈ 2040 psf.
    return kFluidConcreteUnitWeight_pcf * zc_ft * lateralPressureFactorM(slump_in, zc_ft);
}

// fa (psf) before the reduction by Omega.
double unreducedSideResistance_psf(const WeakRockValues& rock, double qu_psf, double sigmaN_psf,
                                   std::vector<std::string>& warnings) {
    // Rough sockets (ic 1, 3) take fa = qu/2 before Omega; smooth sockets (ic 2, 4) use alpha from
    // chart alpha scaled by tan(phi_rc)/tan 30.
    if (!isSmoothSocket(rock.interfaceCondition))
        return 0.5 * qu_psf;
    const double tanPhi = std::tan(rock.interfaceFrictionAngle_deg * kDegreesToRadians);
    // Also catches NaN, and any angle whose tangent is not positive.
    if (!(tanPhi > 0.0)) {
        warnings.push_back("interface friction angle = " + number(rock.interfaceFrictionAngle_deg) +
                           " degrees gives no friction: the smooth socket carries no side "
                           "resistance");
        return 0.0;
    }
    // Chart alpha is read with qu as the row coordinate and sigmaN/pa as the column coordinate.
    const double alpha = adhesionFactorAlpha(sigmaN_psf / kAtmosphericPressure_psf, qu_psf);
    return alpha * qu_psf * tanPhi / kTan30;
}

double guardedRockMassModulus_tsf(double Em_tsf, double averageEi_tsf,
                                  std::vector<std::string>& warnings) {
    if (Em_tsf > 0.0)
        return Em_tsf;
    warnings.push_back("rock mass modulus Em = " + number(Em_tsf) +
                       " tsf is not positive (average rock core modulus Ei = " +
                       number(averageEi_tsf) + " tsf): 0 is used");
    return 0.0;
}

// Smooth socket: n comes from chart n with a = Em converted to psf over sigmaN, and qu/pa as the
// row. Rough socket: n = sigmaN/qu, at most 1; for example 2040/20000 ≈ 0.10.
double parameterN(const WeakRockValues& rock, const SocketResponse& r, double qu_psf,
                  std::vector<std::string>& warnings) {
    if (isSmoothSocket(rock.interfaceCondition)) {
        const double quOverPa = qu_psf / kAtmosphericPressure_psf;
        if (r.sigmaN_psf > 0.0)
            return smoothSocketN(kPsfPerTsf * r.Em_tsf / r.sigmaN_psf, quOverPa);
        warnings.push_back("normal stress of the fluid concrete is zero: n is read from the "
                           "stiffest column of chart n");
        // Chart columns clamp at the top, so this reads the 3000 column.
        return smoothSocketN(kChartN.columns.back(), quOverPa);
    }
    if (!(qu_psf > 0.0))
        return 0.0; // no side resistance to mobilise; qu has been reported
    // qu is known positive here, so the division is defined.
    const double n = r.sigmaN_psf / qu_psf;
    if (n <= 1.0)
        return n;
    warnings.push_back("fluid concrete pressure over rock strength sigmaN/qu = " + number(n) +
                       " exceeds 1: n = 1 is used");
    return 1.0;
}

// lambda = log10(Ec / Em), 0 when either modulus is not positive.
double stiffnessLog(double Ec_tsf, double Em_tsf, std::vector<std::string>& warnings) {
    if (!(Ec_tsf > 0.0)) {
        warnings.push_back("concrete modulus Ec = " + number(Ec_tsf) +
                           " tsf is not positive: log10(Ec/Em) = 0 is used");
        return 0.0;
    }
    // No warning when Em is not positive, since guardedRockMassModulus_tsf has already reported
    // it.
    return Em_tsf > 0.0 ? std::log10(Ec_tsf / Em_tsf) : 0.0;
}

// J = sqrt(L/B); Gamma and OmegaS are linear in J and lambda. Example: L = 4, B = 1, Ec/Em = 10
// gives J = 2 and lambda = 1, so Gamma = 0.72 and OmegaS = 1.79.
void setShapeFactors(SocketResponse& r, const SocketGeometry& socket, double lambda) {
    r.J = std::sqrt(socket.length_ft / socket.diameter_ft);
    r.Gamma = 0.37 * r.J + 0.13 - 0.15 * (r.J - 1.0) * lambda;
    r.OmegaS = 1.14 * r.J - 0.44 - 0.05 * (r.J - 1.0) * lambda;
}

// Theta = Em (psf) OmegaS wt / (pi L fa Gamma). The checks run in order: Gamma, then OmegaS, then
// fa; each returns 0.
double theta(const SocketResponse& r, const SocketGeometry& socket,
             std::vector<std::string>& warnings) {
    if (!(r.Gamma > 0.0)) {
        warnings.push_back("socket shape factor Gamma = " + number(r.Gamma) +
                           " is not positive (Ec/Em far above the method's range): Theta = 0 "
                           "and Kb = 0 are used");
        return 0.0;
    }
    if (r.OmegaS < 0.0) {
        warnings.push_back("socket shape factor Omega_s = " + number(r.OmegaS) +
                           " is negative (socket far shorter than its diameter): Theta = 0 is "
                           "used");
        return 0.0;
    }
    if (!(r.fa_psf > 0.0))
        return 0.0; // no side resistance to mobilise; its cause has been reported
    return kPsfPerTsf * r.Em_tsf * r.OmegaS * socket.tipSettlement_ft /
           (kPi * socket.length_ft * r.fa_psf * r.Gamma);
}

// A non-positive Gamma returns 0 silently, because theta(), called first in socketResponse, has
// already reported it.
double baseStiffness(const SocketResponse& r, const SocketGeometry& socket,
                     std::vector<std::string>& warnings) {
    if (!(r.Gamma > 0.0))
        return 0.0;
    const double LOverB = socket.length_ft / socket.diameter_ft;
    // With the example above, J − OmegaS = 0.21, so Kb is computed.
    if (r.J - r.OmegaS < 0.0) {
        warnings.push_back("J - Omega_s = " + number(r.J - r.OmegaS) + " is negative (L/B = " +
                           number(LOverB) + "): Kb = 0 is used, the tip carries no resistance");
        return 0.0;
    }
    const double base =
        200.0 * (1.0 + LOverB) * (r.J - r.OmegaS) / (957.5597 * socket.length_ft * r.Gamma);
    return 2.0 * 0.64159197 * r.Em_tsf * LOverB * std::pow(base, 0.67) / (1.0 + LOverB);
}

// B (ft): the socket diameter times the socket scale, or the shaft diameter
// when no socket diameter is given.
std::optional<double> socketDiameter_ft(const WeakRockIncrement& inc,
                                        std::vector<std::string>& warnings) {
    // Example: a given socket diameter of 2 ft at a socket scale of 1.5 gives B = 3 ft.
    const double B = inc.rock.socketDiameter_ft * inc.socketScale;
    if (B >= kMinSocketDiameter_ft)
        return B;
    if (inc.shaftDiameter_ft >= kMinSocketDiameter_ft) {
        warnings.push_back("socket diameter is zero: the shaft diameter of " +
                           number(inc.shaftDiameter_ft) + " ft is used");
        return inc.shaftDiameter_ft;
    }
    warnings.push_back("neither a socket diameter nor a shaft diameter is given: the increment "
                       "carries no side or tip resistance");
    return std::nullopt;
}

double guardedSocketLength_ft(double L_ft, std::vector<std::string>& warnings) {
    // Only an exact zero is replaced; socketLengths returns 0 when no rock layer reaches the
    // depth.
    if (L_ft != 0.0)
        return L_ft;
    warnings.push_back("socket length is zero (no weak or strong rock layer reaches this "
                       "depth): 1 ft is used");
    return 1.0;
}

std::vector<std::string> warningBlock(const std::string& valueLine,
                                      std::initializer_list<const char*> advice) {
    // Layout: an indented title, a 60-dash rule, the value line, the advice lines, then two blank
    // lines.
    std::vector<std::string> block{format::blanks(21) + "WARNING MESSAGE",
                                   format::blanks(3) + std::string(60, '-'), valueLine};
    block.insert(block.end(), advice.begin(), advice.end());
    block.insert(block.end(), {"", ""});
    return block;
}

// Serves both the too-short and too-long L/B cases, which share one reported flag.
std::vector<std::string> socketLengthBlock(double ratio) {
    return warningBlock("                SOCKET LENGTH/SOCKET DIAMETER = " +
                            format::fixedField(ratio, 9, 2),
                        {"     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0"});
}

} // namespace

double slumpInches(double storedSlump, input::UnitSystem units) {
    // SI projects store the slump in metres.
    return units == input::UnitSystem::SI ? storedSlump * kInchesPerMetre : storedSlump;
}

double lateralPressureFactorM(double slump_in, double zc_ft) {
    return chartValue(kChartM, slump_in, zc_ft);
}

double adhesionFactorAlpha(double sigmaNOverPa, double qu_psf) {
    // Note the argument swap: qu is chart alpha's row coordinate.
    return chartValue(kChartAlpha, qu_psf, sigmaNOverPa);
}

double smoothSocketN(double stiffnessRatioA, double quOverPa) {
    // quOverPa is the row coordinate and a the column coordinate.
    return chartValue(kChartN, quOverPa, stiffnessRatioA);
}

double rockMassModulusRatio(double RQD_percent, bool openJoints) {
    return curveValue(openJoints ? kOpenJoints : kClosedJoints, RQD_percent);
}

double sideReductionFactorOmega(double modulusRatioEmOverEi) {
    return curveValue(kReductionOmega, modulusRatioEmOverEi);
}

bool isValidInterfaceCondition(int ic) {
    return ic >= 1 && ic <= 4;
}
bool isSmoothSocket(int ic) {
    return ic == 2 || ic == 4;
}
bool hasOpenJoints(int ic) {
    return ic == 3 || ic == 4;
}

// Walks the layers top-down. The first rock layer sets the socket top, and the first rock layer
// with a bottom at or below z gives L = max(its unscaled socket diameter, z − top) and L0 = PD −
// top. Example: top 30, z 35, diameter 3, PD 45 gives L = 5 and L0 = 15. With no such layer both
// are 0.
SocketLengths socketLengths(std::span<const SocketLayer> layers, double depth_ft,
                            double proposedLength_ft) {
    std::optional<double> socketTop_ft;
    for (const SocketLayer& layer : layers) {
        if (layer.type != kWeakRock && layer.type != kStrongRockSideAndBase)
            continue;
        if (!socketTop_ft)
            socketTop_ft = layer.top_ft;
        if (layer.bottom_ft >= depth_ft) {
            const double L_ft = std::max(layer.socketDiameterAtBottom_ft, depth_ft - *socketTop_ft);
            return {proposedLength_ft - *socketTop_ft, L_ft < 0.0 ? 1.0 : L_ft};
        }
    }
    return {};
}

double fluidConcreteDepth_ft(double shaftLength_ft, double socketLength_ft) {
    // Example: PD 45 with L0 15 gives zc = 37.5; PD 90 with L0 10 gives 85, clamped to 40.
    return std::clamp(shaftLength_ft - socketLength_ft / 2.0, 0.0, kMaxFluidConcreteDepth_ft);
}

SocketResponse socketResponse(const WeakRockValues& rock, const SocketGeometry& socket,
                              double averageEi_tsf, double Ec_tsf) {
    // The order matters: qu and sigmaN feed fa and n, Em feeds n, lambda, Theta and Kb, the shape
    // factors feed Theta and Kb, and fa feeds Theta.
    SocketResponse r;
    r.qu_psf = guardedStrength_psf(rock.rockStrength_psf, r.warnings);
    r.sigmaN_psf = fluidConcretePressure_psf(rock.concreteSlump_in, socket.fluidDepth_ft);
    const double EmOverEi =
        rockMassModulusRatio(rock.RQD_percent, hasOpenJoints(rock.interfaceCondition));
    r.fa_psf = unreducedSideResistance_psf(rock, r.qu_psf, r.sigmaN_psf, r.warnings) *
               sideReductionFactorOmega(EmOverEi);
    r.Em_tsf = guardedRockMassModulus_tsf(averageEi_tsf * EmOverEi, averageEi_tsf, r.warnings);
    r.n = parameterN(rock, r, r.qu_psf, r.warnings);
    setShapeFactors(r, socket, stiffnessLog(Ec_tsf, r.Em_tsf, r.warnings));
    r.Theta = theta(r, socket, r.warnings);
    r.Kb = baseStiffness(r, socket, r.warnings);
    return r;
}

// Rises linearly with Theta up to n, then hyperbolically toward fa. With n ≤ 1 the denominator
// stays positive. Example: n = 0.5, Theta = 1 gives 0.75 fa.
double mobilisedSideStress_psf(const SocketResponse& r) {
    if (r.Theta > r.n)
        return (r.n + (r.Theta - r.n) * (1.0 - r.n) / (r.Theta - 2.0 * r.n + 1.0)) * r.fa_psf;
    return r.Theta * r.fa_psf;
}

double socketTipForce_lb(const SocketGeometry& socket, const SocketResponse& r) {
    const double stiffnessStress =
        20.88 * std::pow(kMillimetresPerFoot * socket.tipSettlement_ft, 0.67) * r.Kb;
    return kQuarterPi * socket.diameter_ft * socket.diameter_ft *
           std::min(2.5 * r.qu_psf, stiffnessStress);
}

// Each call includes its own value in the average: Ei of 100 then 300 returns 100, then 200.
double WeakRockCase::addRockCoreModulus(double Ei_tsf) {
    rockCoreModulusSum_tsf_ += Ei_tsf;
    ++rockCoreModulusCount_;
    return rockCoreModulusSum_tsf_ / rockCoreModulusCount_;
}

WeakRockResult WeakRockCase::evaluate(const WeakRockIncrement& inc) {
    WeakRockResult result;
    const SocketLengths lengths = socketLengths(inc.layers, inc.depth_ft, inc.proposedLength_ft);
    // Runs before the validity checks, so even an increment that yields nothing still counts
    // toward the case's average Ei.
    const double averageEi_tsf = addRockCoreModulus(inc.rock.rockCoreModulus_tsf);
    if (!isValidInterfaceCondition(inc.rock.interfaceCondition)) {
        result.warnings.push_back("interface condition index " +
                                  std::to_string(inc.rock.interfaceCondition) +
                                  " is not 1, 2, 3 or 4: the increment carries no side or tip "
                                  "resistance");
        return result;
    }
    const std::optional<double> B_ft = socketDiameter_ft(inc, result.warnings);
    if (!B_ft)
        return result;
    // L and L0 come from the same layer walk: L sets the shape factors, while L0 sets zc and the
    // short-socket check.
    const SocketGeometry socket{guardedSocketLength_ft(lengths.toIncrement_ft, result.warnings),
                                *B_ft,
                                fluidConcreteDepth_ft(inc.proposedLength_ft, lengths.toTip_ft),
                                kTipSettlementPerDiameter * *B_ft};
    SocketResponse r = socketResponse(inc.rock, socket, averageEi_tsf, inc.concreteModulus_tsf);
    result.warnings.insert(result.warnings.end(), r.warnings.begin(), r.warnings.end());
    // Runs after socketResponse because it needs the guarded Em.
    checkRanges(lengths.toTip_ft, socket, inc.concreteModulus_tsf, r.Em_tsf, result);
    result.sideStress_psf =
        isSmoothSocket(inc.rock.interfaceCondition) ? r.fa_psf : mobilisedSideStress_psf(r);
    result.tipForce_tons = socketTipForce_lb(socket, r) / kLbPerTon;
    return result;
}

void WeakRockCase::checkRanges(double socketLengthToTip_ft, const SocketGeometry& socket,
                               double Ec_tsf, double Em_tsf, WeakRockResult& result) {
    // A ratio at or below 2, measured with L0, triggers a warning; the upper limit uses the
    // increment length L instead.
    const double tipRatio = socketLengthToTip_ft / socket.diameter_ft;
    if (tipRatio <= kMinLengthOverDiameter)
        report(socketLengthBlock(tipRatio), socketLengthReported_, result);
    const double incrementRatio = socket.length_ft / socket.diameter_ft;
    if (incrementRatio > kMaxLengthOverDiameter)
        report(socketLengthBlock(incrementRatio), socketLengthReported_, result);

    // Without a rock mass modulus the ratio is beyond any field: F9.2 shows asterisks.
    const double modulusRatio =
        Em_tsf > 0.0 ? Ec_tsf / Em_tsf : std::numeric_limits<double>::infinity();
    if (modulusRatio < kMinModulusRatioEcEm || modulusRatio > kMaxModulusRatioEcEm)
        report(warningBlock("                         Ec/Em = " +
                                format::fixedField(modulusRatio, 9, 2),
                            {"     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0"}),
               modulusRatioReported_, result);

    if (socket.diameter_ft < kMinSocketDiameterInRange_ft)
        report(warningBlock("                         Diameter (FT) = " +
                                format::fixedField(socket.diameter_ft, 9, 2),
                            {"     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft",
                             "     AND LESS THAN 1.53 m or 5 ft."}),
               diameterReported_, result);
}

// Every block goes to the run notes, but only the first block per flag in the case goes to the
// rock messages. The flags persist for the life of the WeakRockCase.
void WeakRockCase::report(const std::vector<std::string>& block, bool& reported,
                          WeakRockResult& result) {
    result.runNotesLines.insert(result.runNotesLines.end(), block.begin(), block.end());
    if (reported)
        return;
    result.rockMessageLines.insert(result.rockMessageLines.end(), block.begin(), block.end());
    reported = true;
}

} // namespace qarvo::capacity
