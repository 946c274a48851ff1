#include "settlement/load_settlement.h"

#include "settlement/settlement_output.h"
#include "shaft_cases.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::settlement;
using qarvo::capacity::CaseResult;
using qarvo::output::ResultCode;
using qarvo::input::UnitSystem;
using qarvo::settlement::test::uniformShaft;
using qarvo::settlement::test::uniformSoilShaft;

namespace {

constexpr double kRelativeTolerance = 1e-9;
constexpr double kPi = 3.1416; // perimeter of the load-settlement analysis
constexpr double kQuarterPi = 0.7854;
constexpr double kConcrete_psi = 4.0e6;

void expectRelative(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRelativeTolerance) << what;
}

LoadSettlementSettings settings(CurveKind kind, double E_psi = kConcrete_psi) {
    return {kind, UnitSystem::English, E_psi, 0.0, 0.0};
}

// The uniform soil shaft: 36 in, 360 in long, fmax 0.5 tsf, Qult 50 tons.
constexpr double kD_in = 36.0;
constexpr double kL_in = 360.0;
constexpr double kFmax_psi = 0.5 * 2000.0 / 144.0;
constexpr double kQult_lb = 100000.0;

} // namespace

TEST(LoadSettlementTipMovements, LastThreeFollowTheDiameter) {
    struct Case {
        double D_in;
        double w13, w14, w15;
    };
    const Case cases[] = {
        {12.0, 0.625, 0.78125, 0.9765625},
        {36.0, 0.625, 0.9, 1.8},
        {60.0, 0.6, 1.5, 3.0},
    };
    for (const Case& c : cases) {
        const TipMovementSet w = tipMovements_in(c.D_in);
        EXPECT_DOUBLE_EQ(w[0], 0.00001);
        EXPECT_DOUBLE_EQ(w[11], 0.5);
        EXPECT_NEAR(w[12], c.w13, 1e-12) << c.D_in << " in";
        EXPECT_NEAR(w[13], c.w14, 1e-12) << c.D_in << " in";
        EXPECT_NEAR(w[14], c.w15, 1e-12) << c.D_in << " in";
    }
}

TEST(LoadSettlementStiffness, BellTwiceTheStemQuadruplesAEAtTheTip) {
    CaseResult shaft = uniformSoilShaft(2);
    shaft.shaft.baseDiameter_ft = 6.0;
    shaft.shaft.bellHeight_ft = 2.0;
    LoadSettlementSettings s = settings(CurveKind::Trend);
    s.ignoredBottom_ft = 1.0;
    const LoadSettlementPass pass = runLoadSettlementPass(shaft, s);
    ASSERT_EQ(pass.rows.size(), 15u);
    const AxialStiffnessTable& AE = pass.shaft.stiffness;
    const double stem_lb = kConcrete_psi * kQuarterPi * kD_in * kD_in;
    expectRelative(AE.at_lb(0.0), stem_lb, "top");
    expectRelative(AE.at_lb(324.0), stem_lb, "top of the bell zone, 27 ft");
    expectRelative(AE.at_lb(342.0), 2.5 * stem_lb, "middle of the bell zone");
    expectRelative(AE.at_lb(kL_in), 4.0 * stem_lb, "tip");

    const LoadSettlementPass straight = runLoadSettlementPass(uniformSoilShaft(2), s);
    expectRelative(straight.shaft.stiffness.at_lb(kL_in), stem_lb, "straight shaft at the tip");
    expectRelative(straight.shaft.stiffness.at_lb(342.0), stem_lb, "straight shaft near the tip");
}

TEST(LoadSettlementStiffness, SIModulusIsReadInKiloPascals) {
    EXPECT_DOUBLE_EQ(concreteModulus_psi(6894.0, UnitSystem::SI), 1000.0);
    EXPECT_DOUBLE_EQ(concreteModulus_psi(1000.0, UnitSystem::English), 1000.0);
}

// At the largest tip movement (5 % of the diameter) every segment has moved
// past 2 % of the diameter, the end of the clay-shape side curves, so the
// side carries the curves' tail times its ultimate resistance, and the tip
// the base curve's value at 5 %. The shaft shortens under the mean of its
// end loads.
TEST(LoadSettlementHandCheck, LargestMovementMobilisesTheCurveTails) {
    struct Case {
        int type;
        CurveKind kind;
        double sideTail;  // t/fmax beyond 0.02 D, clay shape
        double tipAtFive; // Q/Qult at 0.05 D
    };
    const Case cases[] = {
        {2, CurveKind::Trend, 0.835, 0.97},
        {2, CurveKind::UpperBound, 0.92, 0.995},
        {2, CurveKind::LowerBound, 0.75, 0.94},
        {9, CurveKind::Trend, 0.835, 1.015}, // gravel: clay side shape, sand tip shape
        {9, CurveKind::UpperBound, 0.92, 1.08},
        {9, CurveKind::LowerBound, 0.75, 0.95},
    };
    for (const Case& c : cases) {
        const std::string what =
            "type " + std::to_string(c.type) + " kind " + std::to_string(static_cast<int>(c.kind));
        const LoadSettlementPass pass =
            runLoadSettlementPass(uniformSoilShaft(c.type), settings(c.kind));
        ASSERT_EQ(pass.resultCode(), ResultCode::Normal);
        ASSERT_EQ(pass.rows.size(), 15u);
        EXPECT_TRUE(pass.warnings.empty());
        const LoadSettlementResult& last = pass.rows.back();
        const double side_lb = c.sideTail * kFmax_psi * kPi * kD_in * kL_in;
        const double tip_lb = c.tipAtFive * kQult_lb;
        expectRelative(last.tipMovement_in, 1.8, what);
        expectRelative(last.tipLoad_lb, tip_lb, what);
        expectRelative(last.topLoad_lb, side_lb + tip_lb, what);
        const double AE_lb = kConcrete_psi * kQuarterPi * kD_in * kD_in;
        const double shortening_in = kL_in * (tip_lb + last.topLoad_lb) / 2.0 / AE_lb;
        expectRelative(last.topMovement_in, 1.8 + shortening_in, what);
    }
}

// A practically rigid shaft moves as a block: every segment at the tip
// movement, on the first branch of the clay curves at 0.005 in.
TEST(LoadSettlementHandCheck, RigidShaftMovesAsABlock) {
    const LoadSettlementPass pass =
        runLoadSettlementPass(uniformSoilShaft(2), settings(CurveKind::Trend, 1e15));
    ASSERT_EQ(pass.rows.size(), 15u);
    const LoadSettlementResult& row = pass.rows[3];
    const double w = 0.005;
    const double t_psi = 0.51 * kFmax_psi * w / (0.001 * kD_in);
    const double Qt_lb = 0.395 * kQult_lb * w / (0.005 * kD_in);
    EXPECT_NEAR(row.tipLoad_lb, Qt_lb, Qt_lb * 1e-9);
    EXPECT_NEAR(row.topLoad_lb, Qt_lb + t_psi * kPi * kD_in * kL_in, Qt_lb * 1e-6);
    EXPECT_NEAR(row.topMovement_in, w, 1e-8);
}

// A sand whose side resistance grows with depth, f = 0.1 tsf per foot from
// the first foot; the strength profile holds the first foot's 0.1 tsf at the
// surface. The first curve, at the surface above the first computation
// depth, keeps that value: fmax 0.1, 1.0, 2.0 tsf at 0, 10 and 20 ft. A rigid
// 30 ft shaft moved by w on the first branch of the sand curves (0.335 at
// 0.001 D) sheds t = 0.335 fmax w / 0.036 in at every midpoint; fmax is
// linear between curves, so the ten midpoints of each of the top two curve
// intervals average to the value at the interval's middle (0.55 and 1.5 tsf).
TEST(LoadSettlementHandCheck, FirstCurveAtTheSurfaceKeepsTheFirstFootsSideResistance) {
    CaseResult sand = uniformShaft({{1, 0.0, 40.0, 0.0}}, 30.0, 3.0, 50.0);
    sand.strengthProfile[0].sideTop_tsf = 0.1;
    sand.strengthProfile[0].sideBottom_tsf = 4.0;
    for (auto& row : sand.sideTable)
        row.f_tsf = 0.1 * row.depth_ft;
    const LoadSettlementPass pass = runLoadSettlementPass(sand, settings(CurveKind::Trend, 1e15));
    ASSERT_EQ(pass.rows.size(), 15u);
    constexpr double kPsiPerTsf = 2000.0 / 144.0;
    EXPECT_NEAR(pass.shaft.sideCurves[0].fmax_psi, 0.1 * kPsiPerTsf, 1e-12);

    // The third interval runs from the curve at 240 in (2.0 tsf) to the one
    // at 359.995 in (the side table there); its midpoints average at 300 in.
    const double f4_tsf = 0.1 * 359.995 / 12.0;
    const double sumOfMidpointFmax_tsf =
        10 * 0.55 + 10 * 1.5 + 10 * (2.0 + (f4_tsf - 2.0) * 60.0 / 119.995);
    const double w = 0.005;
    const LoadSettlementResult& row = pass.rows[3];
    const double side_lb = 0.335 * (w / (0.001 * kD_in)) * sumOfMidpointFmax_tsf * kPsiPerTsf *
                           kPi * kD_in * 12.0;
    EXPECT_NEAR(row.topLoad_lb - row.tipLoad_lb, side_lb, side_lb * 1e-6);
    EXPECT_NEAR(row.topMovement_in, w, 1e-8);
}

// A soft one-foot shaft whose midpoint stays on the first branch of its clay
// curve, t = a z: the lower half of the segment shortens under the mean of
// P and P + c z / 2 (c z the load shed), so the midpoint movement settles at
// the fixed point of z = W + (2 P + 0.5 c z) k with k = seg / (4 AE).
TEST(LoadSettlementHandCheck, SoftSegmentSettlesAtTheFixedPointOfItsMidpointMovement) {
    const double E_psi = 1000.0;
    const CaseResult shaft = uniformShaft({{2, 0.0, 40.0, 0.5}}, 1.0, 3.0, 50.0);
    const LoadSettlementPass pass = runLoadSettlementPass(shaft, settings(CurveKind::Trend, E_psi));
    ASSERT_EQ(pass.solutions.size(), 15u);
    const ShaftSolution& solution = pass.solutions[3];
    ASSERT_EQ(solution.segments.size(), 1u);
    const SegmentSolution& segment = solution.segments.front();

    const double seg_in = 12.0;
    const double W = 0.005;
    const double P = 0.395 * kQult_lb * W / (0.005 * kD_in);
    const double a = 0.51 * kFmax_psi / (0.001 * kD_in);
    const double c = a * kPi * kD_in * seg_in;
    const double AE = E_psi * kQuarterPi * kD_in * kD_in;
    const double k = 0.25 * seg_in / AE;
    const double z = (W + 2.0 * k * P) / (1.0 - 0.5 * k * c);
    ASSERT_LT(z, 0.001 * kD_in); // on the first branch
    ASSERT_GT(0.5 * k * c, 0.1); // the iteration matters

    const double tolerance_in = 2e-5;
    EXPECT_NEAR(segment.midMovement_in, z, tolerance_in);
    EXPECT_GT(segment.evaluations, 2);
    EXPECT_NEAR(segment.topLoad_lb, P + c * z, c * tolerance_in);
    EXPECT_NEAR(segment.topMovement_in, W + seg_in * (P + 0.5 * c * z) / AE,
                seg_in * 0.5 * c * tolerance_in / AE);
}

TEST(LoadSettlementTopExclusion, SegmentsAboveTheIgnoredTopShedNoLoad) {
    LoadSettlementSettings s = settings(CurveKind::Trend);
    s.ignoredTop_ft = 5.0;
    const LoadSettlementPass pass = runLoadSettlementPass(uniformSoilShaft(2), s);
    ASSERT_EQ(pass.solutions.size(), 15u);
    for (const ShaftSolution& solution : pass.solutions) {
        for (const SegmentSolution& segment : solution.segments) {
            if (segment.midDepth_in < 60.0) {
                EXPECT_EQ(segment.loadTransfer_lb, 0.0) << segment.midDepth_in;
                EXPECT_EQ(segment.topLoad_lb, segment.bottomLoad_lb);
                EXPECT_GT(segment.shortening_in, 0.0);
            } else {
                EXPECT_GT(segment.loadTransfer_lb, 0.0) << segment.midDepth_in;
            }
        }
    }
    const double side_lb = 0.835 * kFmax_psi * kPi * kD_in * (kL_in - 60.0);
    expectRelative(pass.rows.back().topLoad_lb, side_lb + 0.97 * kQult_lb, "top load");
}

TEST(LoadSettlementDistribution, FifteenMovementsOfEverySegmentFromTheTipUp) {
    const LoadSettlementPass pass =
        runLoadSettlementPass(uniformSoilShaft(1), settings(CurveKind::Trend));
    ASSERT_EQ(pass.solutions.size(), 15u);
    ASSERT_EQ(pass.shaft.segmentCount, 30);
    EXPECT_DOUBLE_EQ(pass.shaft.segment_in, 12.0);
    for (std::size_t j = 0; j < pass.solutions.size(); ++j) {
        const ShaftSolution& solution = pass.solutions[j];
        EXPECT_EQ(solution.tipMovement_in, pass.tipMovements[j]);
        ASSERT_EQ(solution.segments.size(), 30u);
        double below_in = kL_in;
        double load_lb = solution.tipLoad_lb;
        double movement_in = solution.tipMovement_in;
        for (const SegmentSolution& segment : solution.segments) {
            EXPECT_DOUBLE_EQ(segment.bottomDepth_in, below_in);
            EXPECT_DOUBLE_EQ(segment.midDepth_in, below_in - 6.0);
            EXPECT_EQ(segment.bottomLoad_lb, load_lb);
            EXPECT_EQ(segment.bottomMovement_in, movement_in);
            EXPECT_GE(segment.midMovement_in, movement_in);
            EXPECT_TRUE(segment.converged);
            EXPECT_NEAR(segment.midLoad_lb, (segment.bottomLoad_lb + segment.topLoad_lb) / 2, 1e-6);
            below_in = segment.topDepth_in;
            load_lb = segment.topLoad_lb;
            movement_in = segment.topMovement_in;
        }
        EXPECT_NEAR(below_in, 0.0, 1e-9);
        EXPECT_EQ(pass.rows[j].topLoad_lb, load_lb);
        EXPECT_EQ(pass.rows[j].topMovement_in, movement_in);
    }
    // The load-settlement curve rises with the movement.
    for (std::size_t j = 1; j < pass.rows.size(); ++j) {
        EXPECT_GT(pass.rows[j].topMovement_in, pass.rows[j - 1].topMovement_in);
        EXPECT_GT(pass.rows[j].topLoad_lb, pass.rows[j - 1].topLoad_lb);
    }
}

TEST(LoadSettlementOutputUnits, EnglishTonsAndInchesSIKiloNewtonsAndMetres) {
    const LoadSettlementResult row{20000.0, 0.5, 10000.0, 0.00001};
    const LoadSettlementOutput english = inOutputUnits(row, UnitSystem::English);
    EXPECT_DOUBLE_EQ(english.topLoad, 10.0);
    EXPECT_DOUBLE_EQ(english.topMovement, 0.5);
    EXPECT_DOUBLE_EQ(english.tipLoad, 5.0);
    EXPECT_DOUBLE_EQ(english.tipMovement, 0.00001);
    const LoadSettlementOutput si = inOutputUnits(row, UnitSystem::SI);
    EXPECT_NEAR(si.topLoad, 88.96, 1e-9);
    EXPECT_NEAR(si.topMovement, 0.5 / 39.37, 1e-12);
    EXPECT_NEAR(si.tipLoad, 44.48, 1e-9);
    EXPECT_NEAR(si.tipMovement, 2.54e-7, 1e-12);

    SegmentSolution segment;
    segment.midDepth_in = 120.0;
    segment.midLoad_lb = 4496.0;
    segment.midMovement_in = 0.25;
    const LoadDistributionPoint ft = loadDistributionPoint(segment, UnitSystem::English);
    EXPECT_DOUBLE_EQ(ft.depth, 10.0);
    EXPECT_DOUBLE_EQ(ft.load, 2.248);
    EXPECT_DOUBLE_EQ(ft.movement_in, 0.25);
    const LoadDistributionPoint m = loadDistributionPoint(segment, UnitSystem::SI);
    EXPECT_NEAR(m.depth, 3.048, 1e-12);
    EXPECT_NEAR(m.load, 20.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.movement_in, 0.25);
}

TEST(LoadSettlementFailures, CurveRangeErrorEndsThePassBeforeSolving) {
    const CaseResult shaft = uniformShaft({{2, 0.0, 40.0, 0.5}}, 45.0, 3.0, 50.0);
    const LoadSettlementPass pass = runLoadSettlementPass(shaft, settings(CurveKind::UpperBound));
    EXPECT_EQ(pass.resultCode(), ResultCode::TipBeyondStrengthProfile);
    EXPECT_TRUE(pass.rows.empty());
    EXPECT_TRUE(pass.solutions.empty());
}

TEST(LoadSettlementFailures, ShaftThatCannotBeAnalysedLeavesAWarningAndNoRows) {
    struct Case {
        const char* what;
        double D_ft;
        double E_psi;
        const char* warning;
    };
    const Case cases[] = {
        {"zero modulus", 3.0, 0.0, "concrete modulus of 0 psi leaves the lower-bound pass"},
        {"negative modulus", 3.0, -5.0, "concrete modulus of -5 psi"},
        {"zero diameter", 0.0, kConcrete_psi, "stem diameter of 0 in"},
        {"modulus not a number", 3.0, std::nan(""), "concrete modulus of nan psi"},
    };
    for (const Case& c : cases) {
        CaseResult shaft = uniformSoilShaft(2);
        shaft.shaft.stemDiameter_ft = c.D_ft;
        shaft.shaft.baseDiameter_ft = c.D_ft;
        const LoadSettlementPass pass =
            runLoadSettlementPass(shaft, settings(CurveKind::LowerBound, c.E_psi));
        EXPECT_EQ(pass.resultCode(), ResultCode::Normal) << c.what;
        EXPECT_TRUE(pass.rows.empty()) << c.what;
        ASSERT_EQ(pass.warnings.size(), 1u) << c.what;
        EXPECT_NE(pass.warnings[0].find(c.warning), std::string::npos) << pass.warnings[0];
    }
}

// A modulus so small that the shortening overflows: the midpoint movement
// never settles, every segment stops at its limit, and no infinite number
// reaches the results.
TEST(LoadSettlementFailures, UnsettledSegmentsStopAtTheirLimitAndNoInfinityIsKept) {
    const CaseResult shaft = uniformShaft({{2, 0.0, 40.0, 0.5}}, 3.0, 3.0, 50.0);
    const LoadSettlementPass pass =
        runLoadSettlementPass(shaft, settings(CurveKind::UpperBound, 1e-320));
    EXPECT_TRUE(pass.rows.empty());
    ASSERT_FALSE(pass.warnings.empty());
    EXPECT_NE(pass.warnings.front().find("upper-bound pass, tip movement"), std::string::npos)
        << pass.warnings.front();
    EXPECT_NE(pass.warnings.front().find("did not settle within 1000 evaluations"),
              std::string::npos);
    EXPECT_NE(pass.warnings.back().find("no finite load-settlement curve"), std::string::npos)
        << pass.warnings.back();
}

TEST(LoadSettlementIteration, SegmentStopsAtItsEvaluationLimit) {
    const LoadSettlementPass pass =
        runLoadSettlementPass(uniformSoilShaft(2), settings(CurveKind::Trend));
    ASSERT_EQ(pass.rows.size(), 15u);
    const SegmentIteration chart{0.0, 1};
    const std::vector<ShaftSolution> solutions =
        solveShaft(pass.shaft, {{0.5, tipLoad_lb(pass.shaft.tipCurve, 0.5)}}, chart);
    ASSERT_EQ(solutions.size(), 1u);
    const ShaftSolution& solution = solutions[0];
    ASSERT_EQ(solution.segments.size(), 30u);
    for (const SegmentSolution& segment : solution.segments)
        EXPECT_EQ(segment.evaluations, 1);
    EXPECT_FALSE(solution.segments.front().converged);
}

// Tip conditions carried up the shaft together give, each one, exactly the
// segments it gives carried up alone: the conditions share nothing but the
// shaft.
TEST(LoadSettlementIteration, TipConditionsTogetherSolveAsEachAlone) {
    const LoadSettlementPass pass =
        runLoadSettlementPass(uniformSoilShaft(2), settings(CurveKind::Trend));
    ASSERT_EQ(pass.rows.size(), 15u);
    std::vector<TipCondition> tips;
    for (double w_in : {0.5, 0.00001, 2.0, 0.0})
        tips.push_back({w_in, tipLoad_lb(pass.shaft.tipCurve, w_in)});
    const SegmentIteration keepAll{12.0, 1000, true};
    const std::vector<ShaftSolution> together = solveShaft(pass.shaft, tips, keepAll);
    ASSERT_EQ(together.size(), tips.size());
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const std::vector<ShaftSolution> alone = solveShaft(pass.shaft, {tips[i]}, keepAll);
        ASSERT_EQ(together[i].segments.size(), alone[0].segments.size());
        for (std::size_t k = 0; k < alone[0].segments.size(); ++k) {
            const SegmentSolution& a = alone[0].segments[k];
            const SegmentSolution& b = together[i].segments[k];
            EXPECT_EQ(b.topLoad_lb, a.topLoad_lb) << "tip " << i << ", segment " << k + 1;
            EXPECT_EQ(b.topMovement_in, a.topMovement_in) << "tip " << i << ", segment " << k + 1;
            EXPECT_EQ(b.midMovement_in, a.midMovement_in) << "tip " << i << ", segment " << k + 1;
            EXPECT_EQ(b.evaluations, a.evaluations) << "tip " << i << ", segment " << k + 1;
        }
    }
}
