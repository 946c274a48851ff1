// The equivalent top-down curve of a bidirectional test against a pair of
// measured curves computed by hand.
#include "equivalent_curve.h"
#include "test_interpretation.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qarvo::loadtest {
namespace {

// Loads in kN, movements in mm: (cell load, upward, downward).
//   0     0  0
//   1000  1  2
//   2000  3  5
//   3000  6  12
// with L_up = 10000 mm, A E = 5e6 kN, W' = 200 kN, so L_up / (2 A E) =
// 0.001 mm/kN. The upward curve ends first, at s = 6 mm; the movements of
// either curve up to there are s = 0, 1, 2, 3, 5, 6, where
//   Q_up   = 0, 1000, 1500, 2000, 2666.67 (2000 + 2/3 of 1000), 3000
//   Q_down = 0, 500, 1000, 1333.33 (1000 + 1/3 of 1000), 2000,
//            2142.86 (2000 + 1/7 of 1000)
//   max(Q_up - W', 0) = 0 (not -200), 800, 1300, 1800, 2466.67, 2800
//   Q_top  = 0, 1300, 2300, 3133.33, 4466.67, 4942.86
//   w_top  = s + 0.001 (Q_top + Q_down)
//          = 0, 2.8, 5.3, 7.46667, 11.46667, 13.08571
void expectSameCurve(const Curve& actual, const Curve& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].load, expected[i].load, 1e-9 * (1.0 + expected[i].load))
            << "point " << i;
        EXPECT_NEAR(actual[i].movement, expected[i].movement, 1e-9 * (1.0 + expected[i].movement))
            << "point " << i;
    }
}

const Curve kUpward = {{0, 0}, {1000, 1}, {2000, 3}, {3000, 6}};
const Curve kDownward = {{0, 0}, {1000, 2}, {2000, 5}, {3000, 12}};

TEST(EquivalentCurve, FollowsTheConstructionComputedByHand) {
    const EquivalentCurve curve = equivalentCurve(kUpward, kDownward, {10000.0, 5.0e6, 200.0});
    const Curve expected = {
        {0.0, 0.0},
        {1300.0, 2.8},
        {2300.0, 5.3},
        {3133.0 + 1.0 / 3.0, 3.0 + 0.001 * (3133.0 + 1.0 / 3.0 + 1333.0 + 1.0 / 3.0)},
        {4466.0 + 2.0 / 3.0, 5.0 + 0.001 * (4466.0 + 2.0 / 3.0 + 2000.0)},
        {2800.0 + 2000.0 + 1000.0 / 7.0, 6.0 + 0.001 * (2800.0 + 2.0 * (2000.0 + 1000.0 / 7.0))}};
    expectSameCurve(curve.points, expected);
    EXPECT_NEAR(curve.points[5].movement, 13.085714, 1e-6);
    EXPECT_EQ(curve.endMovement, 6.0);
    EXPECT_EQ(curve.shorter, MeasuredCurve::Upward);
    EXPECT_EQ(stopText(curve, "mm"),
              "the equivalent curve stops at a movement of 6 mm, where the upward curve "
              "ends; larger movements are not extrapolated");
}

TEST(EquivalentCurve, UsesTheLoadingBranchesAndStopsAtTheShorterOne) {
    // The downward curve unloads after 2000 kN: its branch ends at 5 mm, and
    // its unloading point at 9 mm counts for nothing.
    const Curve downward = {{0, 0}, {1000, 2}, {2000, 5}, {1500, 9}};
    const EquivalentCurve curve = equivalentCurve(kUpward, downward, {10000.0, 5.0e6, 0.0});
    EXPECT_EQ(curve.endMovement, 5.0);
    EXPECT_EQ(curve.shorter, MeasuredCurve::Downward);
    ASSERT_EQ(curve.points.size(), 5u) << "s = 0, 1, 2, 3, 5";
    EXPECT_NEAR(curve.points.back().load, 2000.0 + 2000.0 / 3.0 + 2000.0, 1e-9);
}

TEST(EquivalentCurve, TakesTheShaftFromTheTestsHeaderInItsUnits) {
    LoadTest test;
    test.kind = TestKind::Bidirectional;
    test.loadUnit = "kN";
    test.movementUnit = std::string("mm");
    test.points = {{0, 0, 0}, {1000, 1, 2}, {2000, 3, 5}, {3000, 6, 12}};
    test.width = Quantity{1.0, "m"};
    test.cellDepth = Quantity{10.0, "m"};
    const EquivalentCurveResult missing = equivalentCurve(test);
    EXPECT_FALSE(missing.curve);
    EXPECT_EQ(missing.missing, "the equivalent top-down curve needs the modulus of the shaft");

    test.modulus = Quantity{30.0, "GPa"};
    const EquivalentCurveResult result = equivalentCurve(test);
    ASSERT_TRUE(result.curve);
    const double rigidity_kN = std::numbers::pi / 4.0 * 30.0e6;
    const EquivalentCurve byHand = equivalentCurve(kUpward, kDownward, {10000.0, rigidity_kN, 0.0});
    expectSameCurve(result.curve->points, byHand.points);
    EXPECT_EQ(result.notes.front(), "no weight above the cell is given; it is taken as 0");

    test.weightAboveCell = Quantity{0.2, "MN"};
    const Curve withWeight =
        equivalentCurve(kUpward, kDownward, {10000.0, rigidity_kN, 200.0}).points;
    expectSameCurve(equivalentCurve(test).curve->points, withWeight);
    expectSameCurve(topDownCurve(test).points, withWeight);
}

} // namespace
} // namespace qarvo::loadtest
