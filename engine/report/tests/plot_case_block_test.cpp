/*
 * Tests the plot file's per-case block and the rules for which cases get one. plotDepthRecord
 * turns one depth of capacities into seven values. writePlotCaseBlock writes a head line, two
 * fixed lines, two lines per depth record and 15 load-settlement rows per curve kind. A
 * FiniteGuard turns non-finite values into zeros and records a warning. The helpers `row` and
 * `project` give a fixed depth of capacities and a project with the factors that match it.
 */
#include "report/plot_case_block.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace qarvo::report;
using qarvo::capacity::CapacityAtDepth;
using qarvo::capacity::CaseResult;
using qarvo::input::Project;
using qarvo::input::UnitSystem;

namespace {

constexpr double kTolerance = 1e-9;

CapacityAtDepth row(double depth_ft) {
    CapacityAtDepth r;
    r.depth_ft = depth_ft;
    r.QS_tons = 100.0;
    r.QB_tons = 60.0;
    r.QU_tons = 160.0;
    r.lrfdQS_tons = 45.0;
    r.lrfdQB_tons = 24.0;
    r.lrfdQU_tons = 69.0;
    // QDN is side / FST + tip / FSB = 100/2.5 + 60/3.0 = 40 + 20 = 60, using the factors set in
    // `project`.
    r.QDN_tons = 100.0 / 2.5 + 60.0 / 3.0;
    return r;
}

Project project(int NLRFD, int KCYCL, UnitSystem units) {
    Project p;
    p.units = units;
    p.control.NLRFD = NLRFD;
    p.control.KCYCL = KCYCL;
    p.FST = 2.5;
    p.FSB = 3.0;
    return p;
}

std::vector<std::string> writtenBlock(const Project& p, const CaseResult& shaft,
                                      const PlotCaseBlock& block) {
    qarvo::test::RunFolder folder;
    const std::string path = folder.file(".kv8p");
    {
        qarvo::output::OutputFile plot(path);
        FiniteGuard finite;
        writePlotCaseBlock(plot, p, shaft, block, finite);
    }
    return qarvo::test::readLines(path);
}

} // namespace

TEST(PlotDepthRecord, DesignColumnsFollowTheDesignMethodAndLoading) {
    struct Case {
        const char* what;
        Project project;
        std::array<double, 7> expected;
    };
    // This is the factor from tons to kN, about 8.897 per ton.
    const double kN = 1.0 / 0.1124;
    // The record order is depth, side, tip, total, then the three design values.
    const Case cases[] = {
        {"ASD: side / FST, tip / FSB, QDN",
         project(2, 1, UnitSystem::English),
         {10.0, 100.0, 60.0, 160.0, 40.0, 20.0, 60.0}},
        {"ASD uplift: the weight takes no factor",
         project(2, 2, UnitSystem::English),
         {10.0, 100.0, 60.0, 160.0, 40.0, 60.0, 60.0}},
        {"LRFD: factored side and tip, their sum",
         project(1, 1, UnitSystem::English),
         {10.0, 100.0, 60.0, 160.0, 45.0, 24.0, 69.0}},
        {"LRFD in SI: metres and kN",
         project(1, 1, UnitSystem::SI),
         {10.0 / 3.2808, 100.0 * kN, 60.0 * kN, 160.0 * kN, 45.0 * kN, 24.0 * kN, 69.0 * kN}},
    };
    for (const Case& c : cases) {
        // Every case uses the same row at 10 ft. So only the design columns and, in SI, the unit
        // conversion differ.
        const std::array<double, 7> record = plotDepthRecord(c.project, row(10.0));
        for (std::size_t i = 0; i < record.size(); ++i)
            EXPECT_NEAR(record[i], c.expected[i], kTolerance * std::max(1.0, c.expected[i]))
                << c.what << ", value " << i;
    }
}

TEST(PlotCaseBlock, HeadFixedPointsDepthRecordsAndFifteenRowsPerKind) {
    CaseResult shaft;
    shaft.table = {row(1.0), row(2.0)};
    // The block's first field, 4, opens the head. The three kinds each get one set of 15 rows,
    // added below.
    PlotCaseBlock block{4, kThreeKinds, {}};
    for (int kind = 1; kind <= 3; ++kind) {
        std::vector<LoadSettlementOutput> rows;
        for (int k = 1; k <= 15; ++k)
            rows.push_back({10.0 * kind + k, 0.01 * k, 1.0 * k, 0.001 * k});
        block.rowSets.push_back(rows);
    }
    const std::vector<std::string> lines =
        writtenBlock(project(2, 1, UnitSystem::English), shaft, block);
    // The total is head + two fixed lines + two lines for each of the 2 depth records + 3 × 15
    // rows.
    ASSERT_EQ(lines.size(), 3u + 2u * 2u + 45u);
    // The head's second figure, 4, equals the two fixed lines plus the two depth records. The
    // third figure is the number of kinds.
    EXPECT_EQ(lines[0], " 4 4 3");
    EXPECT_EQ(lines[1], "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
    EXPECT_EQ(lines[2], "  0.100E+01   0.0   0.0  0.0 0.0  0.0  0.0 ");
    // A depth record splits into five values (depth, side, tip, total, design side) and then two
    // (design tip, design total).
    EXPECT_EQ(lines[3], "  0.100E+01  0.100E+03  0.600E+02  0.160E+03  0.400E+02");
    EXPECT_EQ(lines[4], "  0.200E+02  0.600E+02");
    EXPECT_EQ(lines[5].substr(0, 11), "  0.200E+01");
    EXPECT_EQ(lines[7], "  0.110E+02  0.100E-01  0.100E+01  0.100E-02");
    EXPECT_EQ(lines[21], "  0.250E+02  0.150E+00  0.150E+02  0.150E-01");
    EXPECT_EQ(lines[22].substr(0, 11), "  0.210E+02")
        << "the upper-bound rows follow the trend rows";
    EXPECT_EQ(lines[51].substr(0, 11), "  0.450E+02");
}

TEST(PlotCaseBlock, MissingRowsAndNonFiniteValuesBecomeZeros) {
    CaseResult shaft;
    shaft.table = {row(1.0)};
    shaft.table[0].QS_tons = std::numeric_limits<double>::quiet_NaN();
    // One kind-row set holding one row. The remaining 14 rows are written as zeros.
    const PlotCaseBlock block{1, kRockTipKinds, {{{5.0, 0.1, 1.0, 0.01}}}};
    qarvo::test::RunFolder folder;
    FiniteGuard finite;
    {
        qarvo::output::OutputFile plot(folder.file(".kv8p"));
        writePlotCaseBlock(plot, project(2, 1, UnitSystem::English), shaft, block, finite);
    }
    const auto lines = qarvo::test::readLines(folder.file(".kv8p"));
    // With rock-tip kinds the head's third figure is 0, yet 15 rows are still written.
    ASSERT_EQ(lines.size(), 3u + 2u + 15u);
    EXPECT_EQ(lines[0], " 1 3 0");
    // The NaN side resistance, in the second field, prints as zero.
    EXPECT_EQ(lines[3].substr(11, 11), "  0.000E+00");
    EXPECT_EQ(lines[5], "  0.500E+01  0.100E+00  0.100E+01  0.100E-01");
    EXPECT_EQ(lines[19], "  0.000E+00  0.000E+00  0.000E+00  0.000E+00");
    EXPECT_EQ(finite.replaced(), 2) << "the side resistance and its design value";
    EXPECT_TRUE(finite.warning("CASE 1").has_value());
}

TEST(PlotCaseBlock, WhichCasesGetABlockAndTheCurveCountOfTheirHead) {
    Project sweep;
    // In a default project, any case index gets a block.
    EXPECT_TRUE(hasPlotBlock(sweep, 3));
    EXPECT_EQ(plotCurveCount(sweep, 4, 2), 4)
        << "a diameter sweep gives the run's count in every block";

    Project lengths;
    lengths.control.IPENT = 1;
    EXPECT_TRUE(hasPlotBlock(lengths, 3));
    EXPECT_EQ(plotCurveCount(lengths, 5, 0), 5);
    // With IPENT = 1 the count is the run's count minus the index: 5 − 2 = 3.
    EXPECT_EQ(plotCurveCount(lengths, 5, 2), 3) << "the lengths from this one down";

    Project charts;
    charts.control.IChart = 1;
    charts.control.IPENT = 1;
    EXPECT_TRUE(hasPlotBlock(charts, 1));
    EXPECT_FALSE(hasPlotBlock(charts, 2)) << "shorter lengths feed the charts only";
    EXPECT_EQ(plotCurveCount(charts, 3, 1), 3);
}
