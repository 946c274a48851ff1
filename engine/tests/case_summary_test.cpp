// The summary of a run's cases: the capacity at the tip and the settlement
// at the design load, checked against the report's numbers and against
// interpolations done by hand from the report's load-settlement rows.
#include "api/case_summary.h"
#include "run_folder.h"

#include <gtest/gtest.h>

using namespace qarvo;
using namespace qarvo::test;

namespace {

api::CaseSummary firstCaseOf(const std::string& example) {
    const api::ProjectRead read = api::readProjectFile(exampleProject(example).string());
    if (!read.project)
        throw std::runtime_error(example + " cannot be read");
    const std::vector<api::CaseSummary> cases = api::summariseCases(api::analyse(*read.project), *read.project);
    if (cases.empty())
        throw std::runtime_error(example + " gave no case");
    return cases.front();
}

} // namespace

TEST(CaseSummary, MovementAtLoadInterpolatesOnTheFirstSegmentReachingTheLoad) {
    const std::vector<settlement::LoadSettlementOutput> rising = {
        {100.0, 0.1, 0.0, 0.0}, {300.0, 0.5, 0.0, 0.0}, {250.0, 0.9, 0.0, 0.0}, {400.0, 2.0, 0.0, 0.0}};
    struct Case {
        double load;
        std::optional<double> movement;
    };
    const Case cases[] = {
        {0.0, 0.0},       // no load, no movement
        {50.0, 0.05},     // from the origin to the first point
        {100.0, 0.1},     // on a point
        {200.0, 0.3},     // between two points
        {275.0, 0.45},    // the first crossing, not the later one after the dip
        {400.0, 2.0},     // the last point
        {401.0, std::nullopt}, // beyond the computed curve
    };
    for (const Case& c : cases) {
        const std::optional<double> got = api::movementAtLoad(rising, c.load);
        ASSERT_EQ(got.has_value(), c.movement.has_value()) << c.load;
        if (got) {
            EXPECT_NEAR(*got, *c.movement, 1e-12) << c.load;
        }
    }
    EXPECT_FALSE(api::movementAtLoad({}, 1.0));
}

TEST(CaseSummary, ADesignLoadProjectReadsTheLengthFoundAndTheSettlementAtTheDesignLoad) {
    const api::CaseSummary c = firstCaseOf("design-load-gravel.kv8d");
    // The report: 3.00 ft shaft, 61 ft for the 400 ton design load, QS
    // 683.81, QB 190.43, QU 874.24 and QDN 405.38 tons and 15.97 cu yd at 61 ft.
    EXPECT_TRUE(c.designLoadAsked);
    EXPECT_TRUE(c.lengthFound);
    EXPECT_DOUBLE_EQ(c.diameter, 3.0);
    EXPECT_DOUBLE_EQ(c.length, 61.0);
    EXPECT_NEAR(c.QS, 683.81, 0.005);
    EXPECT_NEAR(c.QB, 190.43, 0.005);
    EXPECT_NEAR(c.QU, 874.24, 0.005);
    EXPECT_NEAR(c.designCapacity, 405.38, 0.005);
    EXPECT_NEAR(c.volume, 15.97, 0.005);
    EXPECT_EQ(c.settlementBasis, api::SettlementLoadBasis::DesignLoad);
    EXPECT_NEAR(c.settlementLoad, 400.0, 1e-9);
    // The trend rows around 400 tons, (375.29, 0.10736) and (529.26,
    // 0.17162): 0.10736 + 24.71 x 0.06426 / 153.97 = 0.11767 in.
    ASSERT_EQ(c.settlements.size(), 3u);
    EXPECT_EQ(c.settlements[0].curve, "trend");
    ASSERT_TRUE(c.settlements[0].movement);
    EXPECT_NEAR(*c.settlements[0].movement, 0.11767, 2e-5);
    EXPECT_EQ(c.code, output::ResultCode::Normal);
}

TEST(CaseSummary, AnSIRockSocketReadsTheSettlementAtItsAllowableCapacity) {
    const api::CaseSummary c = firstCaseOf("diameter-sweep-si.kv8d");
    // The report: 0.900 m by 15.000 m, QU 7106.9 and QDN 3108.7 kN at 14.9 m.
    EXPECT_FALSE(c.designLoadAsked);
    EXPECT_NEAR(c.diameter, 0.9, 1e-9);
    EXPECT_NEAR(c.length, 15.0, 1e-9);
    EXPECT_NEAR(c.QU, 7106.9, 0.05);
    EXPECT_NEAR(c.designCapacity, 3108.7, 0.05);
    EXPECT_EQ(c.settlementBasis, api::SettlementLoadBasis::AllowableCapacity);
    // The report's rock-tip rows (2976, 0.4206E-02) and (3719, 0.6309E-02):
    // 0.004206 + 132.66 x 0.002103 / 743 = 0.004582 m.
    ASSERT_EQ(c.settlements.size(), 1u);
    EXPECT_EQ(c.settlements[0].curve, "rock tip");
    ASSERT_TRUE(c.settlements[0].movement);
    EXPECT_NEAR(*c.settlements[0].movement, 0.004582, 3e-6);
}

TEST(CaseSummary, AnLrfdProjectReadsTheSettlementAtItsFactoredCapacity) {
    const api::CaseSummary c = firstCaseOf("uplift-belled-lrfd.kv8d");
    // The factored QU at 40 ft: 118.81 tons.
    EXPECT_NEAR(c.designCapacity, 118.81, 0.005);
    EXPECT_EQ(c.settlementBasis, api::SettlementLoadBasis::FactoredCapacity);
    // The trend rows (88.92, 0.03816) and (138.81, 0.07107):
    // 0.03816 + 29.89 x 0.03291 / 49.89 = 0.05788 in.
    ASSERT_FALSE(c.settlements.empty());
    ASSERT_TRUE(c.settlements[0].movement);
    EXPECT_NEAR(*c.settlements[0].movement, 0.05788, 2e-5);
}
