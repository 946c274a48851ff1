/*
 * Checks how load-transfer curves are built: where each layer's curves sit in depth, the shapes
 * their soil type and curve kind give, and the maximum side resistance each curve takes from the
 * strength profile or the side table. loadTransferInput turns a shaft case from shaft_cases.h into
 * the input that buildSideCurves and buildTipCurve consume. The side curves are then read through
 * transferOnCurve_psi, for one curve and a movement, or transferAt_psi, for a depth between
 * curves, and the tip curve through tipLoad_lb. Depths are in inches and resistances in psi, while
 * the cases are given in feet and tsf.
 */
#include "settlement/load_transfer_curves.h"

#include "shaft_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarvo::settlement;
using qarvo::output::ResultCode;
using qarvo::settlement::test::uniformShaft;

namespace {

constexpr double kTolerance = 1e-9;
// One ton per square foot is 2000 lb spread over 144 in², about 13.89 psi.
constexpr double kPsiPerTsf = 2000.0 / 144.0;

// A single curve with id 1 at the surface for soil type 2, which OnlySandTakesTheSandShape shows
// takes the clay shape, ending at 2 % of the diameter.
LoadTransferCurve clayCurve(double fmax_psi, double D_in, CurveKind kind) {
    return sideCurve(1, {0.0, 2}, fmax_psi, D_in, kind);
}

} // namespace

// Layers of 0–40 ft and 40–60 ft become 0–480 in and 480–720 in. Each layer gets five curves: its
// top, its quarter point, its middle, its three-quarter point less 0.005 in, and its bottom less
// 0.01 in. For example, 480 + 0.75 × 240 − 0.005 = 659.995. Only the first layer's top curve lies
// at the top itself. A later layer's first curve sits 12.01 in below its top, at 492.01 in.
TEST(LoadTransferCurveDepths, FiveCurvesPerLayerFromTheLayerBounds) {
    const auto layers = consistentLayers({{1, 0.0, 40.0}, {2, 40.0, 60.0}});
    const std::vector<CurveDepth> depths = curveDepths(layers);
    const std::vector<CurveDepth> expected{
        {0.0, 1},    {120.0, 1}, {240.0, 1}, {359.995, 1}, {479.99, 1},
        {492.01, 2}, {540.0, 2}, {600.0, 2}, {659.995, 2}, {719.99, 2},
    };
    ASSERT_EQ(depths.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(depths[i].depth_in, expected[i].depth_in, kTolerance) << "curve " << i + 1;
        EXPECT_EQ(depths[i].soilType, expected[i].soilType) << "curve " << i + 1;
    }
}

// In the layer of 480–504 in, the first curve at 480 + 12.01 = 492.01 in lies below the quarter
// point at 486 in. The order stays as computed and is not sorted.
TEST(LoadTransferCurveDepths, ThinLaterLayerPutsItsFirstCurveBelowItsSecond) {
    const std::vector<CurveDepth> depths = curveDepths(consistentLayers({{2, 0, 40}, {2, 40, 42}}));
    ASSERT_EQ(depths.size(), 10u);
    EXPECT_NEAR(depths[5].depth_in, 492.01, kTolerance);
    EXPECT_NEAR(depths[6].depth_in, 486.0, kTolerance);
    EXPECT_NEAR(depths[9].depth_in, 503.99, kTolerance);
}

// The layer given as 12–12 ft gets a thickness of 0.1 in, from 144 to 144.1 in. The next layer
// then starts at 144.1 in and not at its stated 11 ft (132 in), so no layer overlaps the one above
// it.
TEST(LoadTransferCurveDepths, LayersFollowEachOtherAndNoneIsEmpty) {
    // The second layer was collapsed to nothing, the third starts where the
    // second was said to start.
    const auto layers = consistentLayers({{1, 0, 12}, {2, 12, 12}, {2, 11, 20}});
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_DOUBLE_EQ(layers[1].top_in, 144.0);
    EXPECT_DOUBLE_EQ(layers[1].bottom_in, 144.1);
    EXPECT_DOUBLE_EQ(layers[2].top_in, 144.1);
    EXPECT_DOUBLE_EQ(layers[2].bottom_in, 240.0);
}

TEST(LoadTransferSideCurves, ClayTrendCurveAtThirtySixInches) {
    const LoadTransferCurve curve = clayCurve(10.0, 36.0, CurveKind::Trend);
    const CurvePoints z{0, 0.036, 0.072, 0.108, 0.18, 0.216, 0.288, 0.432, 0.576, 0.72};
    const CurvePoints t{0, 5.1, 7.2, 9.0, 9.25, 9.45, 9.55, 9.25, 9.0, 8.35};
    for (int i = 0; i < kCurvePoints; ++i) {
        EXPECT_NEAR(curve.z_in[i], z[i], kTolerance) << "point " << i + 1;
        EXPECT_NEAR(curve.t_psi[i], t[i], kTolerance) << "point " << i + 1;
    }
    EXPECT_NEAR(transferOnCurve_psi(curve, 1.0), 8.35, kTolerance);
    EXPECT_NEAR(transferOnCurve_psi(curve, 0.72), 8.35, kTolerance);
    EXPECT_NEAR(transferOnCurve_psi(curve, 0.108), 9.0, kTolerance);
    EXPECT_NEAR(transferOnCurve_psi(curve, 0.054), (5.1 + 7.2) / 2, kTolerance);
    EXPECT_NEAR(transferOnCurve_psi(curve, 0.0), 0.0, kTolerance);
}

// For D = 50 in, type 1 ends at 5 in and every other type from 2 to 9 ends at 1 in. The curve also
// carries the soil type it was given.
TEST(LoadTransferSideCurves, OnlySandTakesTheSandShape) {
    // The sand shape ends at 10 % of the diameter, the clay shape at 2 %.
    struct Case {
        int type;
        double lastMovementOverD;
    };
    const Case cases[] = {{1, 0.1},  {2, 0.02}, {3, 0.02}, {4, 0.02}, {5, 0.02},
                          {6, 0.02}, {7, 0.02}, {8, 0.02}, {9, 0.02}};
    for (const Case& c : cases) {
        const LoadTransferCurve curve = sideCurve(1, {0.0, c.type}, 1.0, 50.0, CurveKind::Trend);
        EXPECT_NEAR(curve.z_in.back(), c.lastMovementOverD * 50.0, kTolerance) << "type " << c.type;
        EXPECT_EQ(curve.soilType, c.type);
    }
}

// A movement of 100 in lies past every curve's end, so it reads the tail. For the clay shapes the
// peak lies above the tail, for example 0.955 against 0.835 for the trend. Every curve starts at
// zero movement and zero transfer.
TEST(LoadTransferSideCurves, TailAndPeakOfEveryShapeAndKind) {
    struct Case {
        int type;
        CurveKind kind;
        double tail; // t/fmax from the last point on
        double peak; // the largest t/fmax
    };
    const Case cases[] = {
        {1, CurveKind::Trend, 0.95, 0.965},     {1, CurveKind::UpperBound, 1.0, 1.0},
        {1, CurveKind::LowerBound, 0.90, 0.93}, {2, CurveKind::Trend, 0.835, 0.955},
        {2, CurveKind::UpperBound, 0.92, 1.02}, {2, CurveKind::LowerBound, 0.75, 0.89},
    };
    for (const Case& c : cases) {
        const LoadTransferCurve curve = sideCurve(1, {0.0, c.type}, 10.0, 36.0, c.kind);
        EXPECT_NEAR(transferOnCurve_psi(curve, 100.0), 10.0 * c.tail, kTolerance)
            << "type " << c.type << " kind " << static_cast<int>(c.kind);
        double peak = 0.0;
        for (double t : curve.t_psi)
            peak = std::max(peak, t);
        EXPECT_NEAR(peak, 10.0 * c.peak, kTolerance);
        EXPECT_EQ(curve.z_in.front(), 0.0);
        EXPECT_EQ(curve.t_psi.front(), 0.0);
    }
}

// At z = 1 in both curves are on their tails: 8.35 psi at 100 in and 16.7 psi at 200 in. At 150 in
// the transfer is 0.835 × 15 = 12.525 psi. With no curves the result is 0.
TEST(LoadTransferSideCurves, TransferBetweenCurvesIsLinearInDepth) {
    std::vector<LoadTransferCurve> curves{
        sideCurve(1, {100.0, 2}, 10.0, 36.0, CurveKind::Trend),
        sideCurve(2, {200.0, 2}, 20.0, 36.0, CurveKind::Trend),
    };
    const double z = 1.0; // on the tails: 8.35 and 16.7 psi
    EXPECT_NEAR(transferAt_psi(curves, 150.0, z), 0.835 * 15.0, kTolerance);
    EXPECT_NEAR(transferAt_psi(curves, 175.0, z), 0.835 * 17.5, kTolerance);
    EXPECT_NEAR(transferAt_psi(curves, 200.0, z), 0.835 * 20.0, kTolerance);
    EXPECT_NEAR(transferAt_psi(curves, 100.0, z), 0.835 * 10.0, kTolerance);
    // Above the first curve and below the last the nearest curve holds.
    EXPECT_NEAR(transferAt_psi(curves, 50.0, z), 0.835 * 10.0, kTolerance);
    EXPECT_NEAR(transferAt_psi(curves, 250.0, z), 0.835 * 20.0, kTolerance);
    EXPECT_EQ(transferAt_psi(std::vector<LoadTransferCurve>{}, 250.0, z), 0.0);
}

// Profile points are (depth in inches, value) pairs. Two points at 480 in make a step, and the
// later value, 4.0, holds at that depth. Below the last point the last segment's slope carries on
// a short way: on the rising profile, 100.05 in gives 10.005. At 720.1 in, 0.1 in past the end,
// there is no value, and an empty profile gives none at any depth.
TEST(LoadTransferFmax, StrengthProfileIsLinearAndReachesATenthOfAnInchBelowItsEnd) {
    const StrengthProfile profile{{0.0, 1.0}, {480.0, 2.0}, {480.0, 4.0}, {720.0, 4.0}};
    EXPECT_NEAR(*strengthProfileSide_psi(profile, 240.0), 1.5, kTolerance);
    EXPECT_NEAR(*strengthProfileSide_psi(profile, 480.0), 4.0, kTolerance); // the next layer's top
    EXPECT_NEAR(*strengthProfileSide_psi(profile, 720.05), 4.0, kTolerance);
    EXPECT_FALSE(strengthProfileSide_psi(profile, 720.1).has_value());
    EXPECT_FALSE(strengthProfileSide_psi({}, 0.0).has_value());

    const StrengthProfile rising{{0.0, 0.0}, {100.0, 10.0}};
    EXPECT_NEAR(*strengthProfileSide_psi(rising, 100.05), 10.005, kTolerance);

    // A reader that carries its search on from depth to depth finds what a
    // fresh search finds, also when the depths go back up.
    StrengthProfileReader reader(profile);
    for (double depth_in : {240.0, 480.0, 479.0, 600.0, 720.05, 720.1, 0.0, 720.0, 480.0})
        EXPECT_EQ(reader.side_psi(depth_in), strengthProfileSide_psi(profile, depth_in)) << depth_in << " in";
}

// Values are linear between table depths, and above the first or below the last depth they hold
// the end value. For example, 30 in lies between 3.0 and 4.0 and gives 3.5.
TEST(LoadTransferFmax, SideTableInterpolatesAndHoldsItsEndValues) {
    const SideResistanceTable table{{12.0, 1.0}, {24.0, 3.0}, {36.0, 4.0}};
    struct Case {
        double depth_in;
        double expected_psi;
    };
    const Case cases[] = {
        {18.0, 2.0}, {24.0, 3.0}, {30.0, 3.5}, {36.0, 4.0}, {100.0, 4.0}, {6.0, 1.0}, {0.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sideTableSide_psi(table, c.depth_in), c.expected_psi, kTolerance)
            << "at " << c.depth_in << " in";
}

// With one 40 ft layer the shaft has five curves. The first, at the surface, and the fifth, at
// 479.99 in below the 30 ft shaft, both read the 1 tsf profile. The three between read the 2 tsf
// side table. Ids run from 1 in curve order.
TEST(LoadTransferFmax, CurvesFromTheFirstComputationDepthToTheLastButOneTakeTheSideTable) {
    // The strength profile says 1 tsf, the side table 2 tsf; the first curve
    // lies at the surface, above the first computation depth.
    qarvo::capacity::CaseResult c = uniformShaft({{2, 0.0, 40.0, 1.0}}, 30.0, 3.0, 50.0);
    for (auto& p : c.sideTable)
        p.f_tsf = 2.0;
    const SideCurveSet set = buildSideCurves(loadTransferInput(c), CurveKind::Trend);
    ASSERT_FALSE(set.error.has_value());
    ASSERT_EQ(set.curves.size(), 5u);
    EXPECT_NEAR(set.curves[0].fmax_psi, 1.0 * kPsiPerTsf, kTolerance);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(set.curves[i].fmax_psi, 2.0 * kPsiPerTsf, kTolerance) << "curve " << i + 1;
        EXPECT_EQ(set.curves[i].id, static_cast<int>(i) + 1);
    }
    EXPECT_NEAR(set.curves[4].fmax_psi, 1.0 * kPsiPerTsf, kTolerance);
}

// The tip curve's movements scale with the 72 in base and not the 36 in stem. Its second point
// lies at 0.005 × 72 = 0.36 in and its last at 0.1 × 72 = 7.2 in. The last load is 0.991 times the
// 50 ton (100000 lb) ultimate tip load.
TEST(LoadTransferTipCurve, BelledShaftScalesByTheBaseDiameter) {
    qarvo::capacity::CaseResult c = uniformShaft({{2, 0.0, 40.0, 0.5}}, 30.0, 3.0, 50.0);
    c.shaft.baseDiameter_ft = 6.0;
    const TipCurveResult tip = buildTipCurve(loadTransferInput(c), CurveKind::Trend);
    ASSERT_FALSE(tip.error.has_value());
    EXPECT_EQ(tip.curve.w_in[0], 0.0);
    EXPECT_NEAR(tip.curve.w_in[1], 0.36, kTolerance);
    EXPECT_NEAR(tip.curve.w_in[9], 7.2, kTolerance);
    EXPECT_NEAR(tip.curve.Q_lb[9], 0.991 * 100000.0, 1e-6);
}

// With D = 24 in, 1.2 in is 5 % and 2.4 in is 10 % of D, and Qult = 10 tons = 20000 lb. Types 1, 8
// and 9 give a curve that keeps rising past Qult. The other types shown level off near 0.99.
TEST(LoadTransferTipCurve, ShapeFollowsTheDeepestLayerNotTheTipLayer) {
    struct Case {
        int deepestType;
        CurveKind kind;
        double atFivePercent; // Q/Qult at w = 0.05 Dmax
        double atTenPercent;
    };
    const Case cases[] = {
        {1, CurveKind::Trend, 1.015, 1.46},       {8, CurveKind::UpperBound, 1.08, 1.61},
        {9, CurveKind::LowerBound, 0.95, 1.32},   {2, CurveKind::Trend, 0.97, 0.991},
        {3, CurveKind::UpperBound, 0.995, 0.992}, {6, CurveKind::LowerBound, 0.94, 0.99},
    };
    for (const Case& c : cases) {
        // The tip stands in the sand of the first layer.
        const auto shaft =
            uniformShaft({{1, 0, 40, 0.5}, {c.deepestType, 40, 60, 0.5}}, 30.0, 2.0, 10.0);
        const TipCurveResult tip = buildTipCurve(loadTransferInput(shaft), c.kind);
        ASSERT_FALSE(tip.error.has_value());
        EXPECT_NEAR(tipLoad_lb(tip.curve, 1.2), c.atFivePercent * 20000.0, 1e-6) << c.deepestType;
        EXPECT_NEAR(tipLoad_lb(tip.curve, 2.4), c.atTenPercent * 20000.0, 1e-6) << c.deepestType;
        // Beyond the curve's end the tip load stays at its last value.
        EXPECT_NEAR(tipLoad_lb(tip.curve, 10.0), c.atTenPercent * 20000.0, 1e-6) << c.deepestType;
        // The first nonzero point lies at 0.005 × 24 = 0.12 in, and the curve is linear from the
        // origin, so 0.06 in gives half its load.
        EXPECT_NEAR(tipLoad_lb(tip.curve, 0.06), 0.5 * tip.curve.Q_lb[1], 1e-6) << c.deepestType;
    }
}

// A 45 ft shaft in a 40 ft profile puts the tip at 540 in, printed as X = 0.54E+03. Only type 1
// gets a curve there; every other type tested gives an error.
TEST(LoadTransferRangeErrors, TipBelowTheProfileStopsThePassUnlessTheDeepestLayerIsSand) {
    struct Case {
        int type;
        bool stops;
    };
    for (const Case c :
         {Case{1, false}, Case{2, true}, Case{5, true}, Case{8, true}, Case{9, true}}) {
        const auto shaft = uniformShaft({{c.type, 0.0, 40.0, 0.5}}, 45.0, 3.0, 50.0);
        const TipCurveResult tip = buildTipCurve(loadTransferInput(shaft), CurveKind::Trend);
        EXPECT_EQ(tip.error.has_value(), c.stops) << "type " << c.type;
    }
    const auto shaft = uniformShaft({{2, 0.0, 40.0, 0.5}}, 45.0, 3.0, 50.0);
    const CurveRangeError error = *buildTipCurve(loadTransferInput(shaft), CurveKind::Trend).error;
    EXPECT_EQ(error.code, ResultCode::TipBeyondStrengthProfile);
    EXPECT_TRUE(error.alsoToRunNotes);
    const std::vector<std::string> expected{
        "",
        std::string(29, ' ') + "**** WARNING ****",
        "     THE VALUE OF X = 0.54E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE",
    };
    EXPECT_EQ(error.lines, expected);
}

// Unlike the tip error, this error is not also sent to the run notes, prints X with three digits
// and names curve 1.
TEST(LoadTransferRangeErrors, CurveBelowTheProfileEndsTheCurveList) {
    const CurveRangeError error = curveBeyondStrengthProfile(600.0);
    EXPECT_EQ(error.code, ResultCode::SideCurveBeyondStrengthProfile);
    EXPECT_FALSE(error.alsoToRunNotes);
    const std::vector<std::string> expected{
        "",
        std::string(29, ' ') + "**** WARNING ****",
        "     THE VALUE OF X = 0.600E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1",
    };
    EXPECT_EQ(error.lines, expected);

    const LoadTransferInput input = loadTransferInput(uniformShaft({{2, 0, 40, 0.5}}, 30, 3, 50));
    // The profile ends at 480 in. With the flag false, 480.1 in gives no fmax, while with it true
    // 480.09 in still gives one.
    EXPECT_FALSE(curveFmax_psi(input, 480.1, false).has_value());
    EXPECT_TRUE(curveFmax_psi(input, 480.09, true).has_value());

    // With no layers and no profile, building the side curves fails with the side-curve range
    // code.
    LoadTransferInput empty = input;
    empty.layers.clear();
    empty.strengthProfile.clear();
    const SideCurveSet none = buildSideCurves(empty, CurveKind::Trend);
    ASSERT_TRUE(none.error.has_value());
    EXPECT_EQ(none.error->code, ResultCode::SideCurveBeyondStrengthProfile);
}
