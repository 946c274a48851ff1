#include "settlement/design_chart.h"

#include "shaft_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarvo::settlement;
using qarvo::input::UnitSystem;

namespace {

constexpr double kTolerance = 1e-12;

// Fifteen rows whose top movements are 1 .. 15 and tip movements 10 .. 150,
// except that rows 8 and 9 share their top movement.
std::vector<LoadSettlementOutput> rows() {
    std::vector<LoadSettlementOutput> r;
    for (int k = 1; k <= 15; ++k)
        r.push_back({100.0 * k, static_cast<double>(k), 50.0 * k, 10.0 * k});
    r[8].topMovement = r[7].topMovement;
    return r;
}

} // namespace

TEST(DesignChartTipMovement, SettlementsAreFoundAmongTheTrendRows) {
    struct Case {
        const char* what;
        double settlement;
        double tipMovement;
    };
    const Case cases[] = {
        {"below the first row", 0.5, 0.0},
        {"at the first row", 1.0, 10.0},
        {"halfway between rows 3 and 4: the mean", 3.5, 35.0},
        {"at row 8, which row 9 repeats: their mean", 8.0, 85.0},
        {"between the repeated rows and row 10", 9.5, 97.5},
        {"at row 15", 15.0, 150.0},
        {"beyond row 15: extrapolated from rows 14 and 15", 17.0, 170.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(chartTipMovement(rows(), c.settlement), c.tipMovement, kTolerance) << c.what;
}

TEST(DesignChartTipMovement, LastTwoRowsWithoutSlopeHoldTheLastTipMovement) {
    std::vector<LoadSettlementOutput> flat = rows();
    flat[13].topMovement = flat[14].topMovement;
    EXPECT_DOUBLE_EQ(chartTipMovement(flat, 20.0), 150.0);
    EXPECT_DOUBLE_EQ(chartTipMovement({}, 1.0), 0.0) << "a pass without rows";
}

TEST(DesignChartSolve, EverySegmentShedsLoadAndNoTipMovementCarriesNothing) {
    // Five feet of ignored top: the load-settlement pass sheds nothing there,
    // the chart solve does, so its top load is larger at the same tip movement.
    LoadSettlementSettings s{CurveKind::Trend, UnitSystem::English, 4.0e6, 5.0, 0.0};
    const LoadSettlementPass pass = runLoadSettlementPass(test::uniformSoilShaft(2), s);
    ASSERT_EQ(pass.rows.size(), 15u);
    const double w_in = pass.tipMovements[9];
    const std::vector<ShaftSolution> solutions = solveChartSettlements(pass.shaft, {w_in, 0.0});
    ASSERT_EQ(solutions.size(), 2u);
    const ShaftSolution& chart = solutions[0];
    EXPECT_DOUBLE_EQ(chart.tipLoad_lb, pass.rows[9].tipLoad_lb);
    EXPECT_GT(chart.topLoad_lb(), pass.rows[9].topLoad_lb * 1.05);
    for (const SegmentSolution& segment : chart.segments)
        EXPECT_GT(segment.loadTransfer_lb, 0.0) << "segment at " << segment.midDepth_in << " in";
    // The chart load, at the middle of the top segment, lies below the top load.
    EXPECT_LT(chart.segments.back().midLoad_lb, chart.topLoad_lb());

    const ShaftSolution& none = solutions[1];
    EXPECT_DOUBLE_EQ(none.tipLoad_lb, 0.0);
    EXPECT_DOUBLE_EQ(none.topLoad_lb(), 0.0);
    EXPECT_DOUBLE_EQ(none.topMovement_in(), 0.0);
}
