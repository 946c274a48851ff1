// Whole runs of the example projects, their plot data file read back the way
// the program's graphs read it: every block with its own point count and
// kinds, the design charts, the appended curve sections, and nothing left
// over.
#include "entry/run.h"

#include "plot_data_reader.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace qarvo;
using namespace qarvo::settlement::test;
using qarvo::test::RunFolder;

namespace {

constexpr double kTolerance = 1e-9;

// A fixed time stamp for performRun; no check in these tests reads the stamp.
std::tm anyTime() {
    return std::tm{};
}

struct ExampleRun {
    output::ResultCode code;
    PlotDataRead plot;
    std::string report;
};

// Writes the project and its names file into a fresh folder, runs it, and reads both outputs
// inside the return statement, while the folder is still in scope. A PlotReadError from
// readPlotData reaches the caller.
ExampleRun run(const std::string& projectText, const PlotReadOptions& options) {
    RunFolder folder;
    folder.writeProject(projectText);
    folder.writeNames();
    const output::ResultCode code = entry::performRun("names.dat", anyTime);
    return {code, readPlotData(folder.file(".kv8p"), options),
            qarvo::test::readFile(folder.file(".kv8o"))};
}

// Reads the bundled example whose file name is name plus ".kv8d".
ExampleRun runExample(const std::string& name, const PlotReadOptions& options = {}) {
    return run(qarvo::test::readFile(qarvo::test::exampleProject(name + ".kv8d")), options);
}

// Clay over strong rock with lengths from 60 ft down to 40 ft: the two
// longest shafts stand in rock, the shorter ones in clay.
const char* const kClayOverRockLengths = "Clay over rock, lengths from 40 to 60 ft\r\n"
                                         "1 \r\n"
                                         "2 1 1 1 0 2 1 0 0 0 0\r\n"
                                         "2.5 2.5 0 0 5 2.5 3600000\r\n"
                                         "2 12 60 2 2.5\r\n"
                                         "40 5\r\n"
                                         "2 50 \r\n"
                                         "0 110 0.0 1000 0 0 0 1 1 \r\n"
                                         "0 115 0.0 1600 0 0 0 1 1 \r\n"
                                         "0 0\r\n"
                                         "7 90 \r\n"
                                         "417700 584800 2 0.01 2.5 0 725000 70 0 1 1 \r\n"
                                         "417700 584800 2 0.01 2.5 0 725000 70 0 1 1 \r\n";

// A block of a shaft with n one-foot segments has n + 2 points; for example 50 ft gives 52. It has
// 45 rows with three kinds and 15 otherwise. Its first depth point is all zeros, and columns 1 to
// 6 of its second point are zero while column 0 holds the depth.
void expectCaseBlockShape(const PlotCaseBlockRead& block, int kinds, int segments,
                          const std::string& what) {
    EXPECT_EQ(block.kinds, kinds) << what;
    EXPECT_EQ(block.points, segments + 2) << what;
    EXPECT_EQ(block.rows.size(), kinds == 3 ? 45u : 15u) << what;
    ASSERT_GE(block.depthPoints.size(), 2u) << what;
    for (double v : block.depthPoints[0])
        EXPECT_EQ(v, 0.0) << what << ": the ground surface";
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_EQ(block.depthPoints[1][i], 0.0) << what << ": the first depth without resistance";
}

} // namespace

TEST(PlotDataFile, OneSandOverClayShaftGivesThreeKindsAndEveryCurveSection) {
    const ExampleRun r = runExample("sand-over-clay");
    ASSERT_EQ(r.code, output::ResultCode::Normal);
    const PlotDataRead& plot = r.plot;
    EXPECT_EQ(plot.curveCount, 1);
    // 52 = 50 one-foot segments + 2.
    EXPECT_EQ(plot.pointCount, 52);
    ASSERT_EQ(plot.blocks.size(), 1u);
    const PlotCaseBlockRead& block = plot.blocks[0];
    expectCaseBlockShape(block, 3, 50, "50 ft shaft");
    EXPECT_DOUBLE_EQ(block.depthPoints[1][0], 1.0);
    EXPECT_DOUBLE_EQ(block.depthPoints.back()[0], 50.0);
    // QU at the tip and its allowable value QDN, as the capacity table has them.
    EXPECT_DOUBLE_EQ(block.depthPoints.back()[3], 286.0);
    EXPECT_DOUBLE_EQ(block.depthPoints.back()[6], 115.0);
    // Trend, upper and lower bound rows, each from the smallest tip movement
    // to 5 % of the 36 in diameter.
    for (std::size_t kind = 0; kind < 3; ++kind) {
        // The rows of kind k are 15k to 15k + 14. Column 3 runs from 0.00001 in up to 1.8 in,
        // which is 0.05 × 36 in.
        EXPECT_DOUBLE_EQ(block.rows[15 * kind][3], 0.00001) << "kind " << kind + 1;
        EXPECT_DOUBLE_EQ(block.rows[15 * kind + 14][3], 1.8) << "kind " << kind + 1;
    }
    // Row 15 is the first upper-bound row and row 30 the first lower-bound row; both are compared
    // with row 0 of the trend.
    EXPECT_GT(block.rows[15][0], block.rows[0][0]) << "the upper bound carries more than the trend";
    EXPECT_LT(block.rows[30][0], block.rows[0][0]) << "the lower bound less";

    ASSERT_TRUE(plot.showTzCurves);
    ASSERT_EQ(plot.tzCurves.size(), 10u) << "five per layer";
    EXPECT_DOUBLE_EQ(plot.tzCurves[0].depthOrDiameter, 0.0);
    EXPECT_DOUBLE_EQ(plot.tzCurves[2].depthOrDiameter, 10.0);
    ASSERT_EQ(plot.qwCurves.size(), 1u);
    EXPECT_DOUBLE_EQ(plot.qwCurves[0].depthOrDiameter, 3.0);
    // 3.6 in = 0.10 × 36 in, at the tenth and last point.
    EXPECT_NEAR(plot.qwCurves[0].points[9][1], 3.6, kTolerance) << "10 % of the diameter";

    ASSERT_TRUE(plot.showLoadCurves);
    // 15 curves of pointCount − 2 = 50 entries each.
    ASSERT_EQ(plot.loadDistribution.size(), 15u);
    for (const auto& curve : plot.loadDistribution)
        ASSERT_EQ(curve.size(), 50u);
    EXPECT_DOUBLE_EQ(plot.loadDistribution[0].front()[0], 0.495E+02) << "the lowest midpoint first";
    EXPECT_DOUBLE_EQ(plot.loadDistribution[14].back()[0], 0.5);
    // False means the reader consumed every word of the file.
    EXPECT_FALSE(plot.wordsLeft);
}

TEST(PlotDataFile, EveryExampleReadsToItsEnd) {
    struct Case {
        const char* name;
        PlotReadOptions options;
        int blocks;
        int kinds;
        int qwCurves; // 0: no curve sections
    };
    // design-charts-lrfd needs the chart option to read its chart block. The rock examples have
    // kinds 0 and no curve sections.
    const Case cases[] = {
        {"sand-over-clay", {}, 1, 3, 1},
        {"uplift-belled-lrfd", {}, 1, 3, 1},
        {"design-load-gravel", {}, 1, 3, 1},
        {"multiple-lengths", {}, 5, 3, 1},
        {"design-charts-lrfd", {true, false}, 3, 3, 3},
        {"weak-rock", {}, 1, 0, 0},
        {"rock-socket-si", {}, 1, 0, 0},
        {"diameter-sweep-si", {}, 4, 0, 0},
    };
    for (const Case& c : cases) {
        ExampleRun r;
        // Catching here lets a file that cannot be read fail its own case while the other examples
        // still run.
        try {
            r = runExample(c.name, c.options);
        } catch (const PlotReadError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
            continue;
        }
        EXPECT_EQ(r.code, output::ResultCode::Normal) << c.name;
        EXPECT_EQ(r.plot.curveCount, c.blocks) << c.name;
        ASSERT_EQ(r.plot.blocks.size(), static_cast<std::size_t>(c.blocks)) << c.name;
        for (const PlotCaseBlockRead& block : r.plot.blocks) {
            EXPECT_EQ(block.kinds, c.kinds) << c.name;
            // Holds because the reader takes the smaller of the header count and the block's own
            // count, and here no block exceeds the header.
            EXPECT_EQ(block.depthPoints.size(), static_cast<std::size_t>(block.points)) << c.name;
        }
        // The t-z and load sections are expected exactly when Q-w curves are.
        EXPECT_EQ(r.plot.showTzCurves, c.qwCurves > 0) << c.name;
        EXPECT_EQ(r.plot.showLoadCurves, c.qwCurves > 0) << c.name;
        EXPECT_EQ(r.plot.qwCurves.size(), static_cast<std::size_t>(c.qwCurves)) << c.name;
        EXPECT_FALSE(r.plot.wordsLeft) << c.name;
    }
}

TEST(PlotDataFile, MultipleLengthsGiveTheLongestBlockFirstAndCountDown) {
    const ExampleRun r = runExample("multiple-lengths");
    ASSERT_EQ(r.plot.blocks.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Lengths count down in 5 ft steps: i = 0 → 60, i = 4 → 40.
        const int length = 60 - 5 * static_cast<int>(i);
        expectCaseBlockShape(r.plot.blocks[i], 3, length, std::to_string(length) + " ft");
        EXPECT_DOUBLE_EQ(r.plot.blocks[i].depthPoints.back()[0], length);
    }
    // The header point count is that of the first, longest block, 62, so each load curve has 62 −
    // 2 = 60 entries.
    for (const auto& curve : r.plot.loadDistribution)
        EXPECT_EQ(curve.size(), 60u) << "the load distribution of the longest shaft";
}

// Rock blocks have kinds 0 and 15 rows; clay blocks have three kinds and 45 rows. The 45 ft block
// is not checked.
TEST(PlotDataFile, LengthsFromRockIntoClayMixBlocksOfBothKinds) {
    const ExampleRun r = run(kClayOverRockLengths, {});
    ASSERT_EQ(r.code, output::ResultCode::Normal);
    ASSERT_EQ(r.plot.blocks.size(), 5u);
    expectCaseBlockShape(r.plot.blocks[0], 0, 60, "60 ft, in rock");
    expectCaseBlockShape(r.plot.blocks[1], 0, 55, "55 ft, in rock");
    expectCaseBlockShape(r.plot.blocks[2], 3, 50, "50 ft, in clay");
    expectCaseBlockShape(r.plot.blocks[4], 3, 40, "40 ft, in clay");
    // The first case, in rock, has no t-z curves: no curve section follows,
    // although the shorter shafts were analysed with the t-z method.
    EXPECT_FALSE(r.plot.showTzCurves);
    EXPECT_FALSE(r.plot.showLoadCurves);
    EXPECT_FALSE(r.plot.wordsLeft);
}

TEST(PlotDataFile, DesignChartsReportFullLengthsAndEveryChartLoad) {
    const ExampleRun r = runExample("design-charts-lrfd", {true, false});
    ASSERT_EQ(r.code, output::ResultCode::Normal);
    const PlotDataRead& plot = r.plot;
    ASSERT_EQ(plot.blocks.size(), 3u) << "one full-length block per diameter";
    for (const PlotCaseBlockRead& block : plot.blocks)
        EXPECT_EQ(block.points, 52);
    ASSERT_EQ(plot.charts.size(), 3u);
    EXPECT_EQ(plot.chartDiameters, 3);
    EXPECT_EQ(plot.chartLengths, 3);
    const double settlements[] = {0.25, 0.5, 1.0};
    const double diameters_in[] = {24.0, 36.0, 48.0};
    // 600, 480 and 360 in are 50, 40 and 30 ft; the diameters 24 to 48 in are 2 to 4 ft.
    const double lengths_in[] = {600.0, 480.0, 360.0};
    for (std::size_t s = 0; s < 3; ++s) {
        const DesignChartRead& chart = plot.charts[s];
        EXPECT_DOUBLE_EQ(chart.settlement, settlements[s]);
        for (std::size_t d = 0; d < 3; ++d) {
            EXPECT_DOUBLE_EQ(chart.diameters[d], diameters_in[d]);
            for (std::size_t l = 0; l < 3; ++l) {
                // Each pair is a length in inches and the load it carries, in pounds.
                const auto& [length_in, load_lb] = chart.lengthAndLoad[d][l];
                EXPECT_DOUBLE_EQ(length_in, lengths_in[l]);
                EXPECT_GT(load_lb, 0.0);
                if (l > 0) {
                    EXPECT_LT(load_lb, chart.lengthAndLoad[d][l - 1][1])
                        << "a shorter shaft carries less";
                }
                if (d > 0) {
                    EXPECT_GT(load_lb, chart.lengthAndLoad[d - 1][l][1])
                        << "a wider shaft carries more";
                }
            }
        }
    }
    // Q-w curves of every diameter at the full length, t-z curves of the first.
    ASSERT_EQ(plot.qwCurves.size(), 3u);
    // 4.0 ft = 48 in, the widest chart diameter.
    EXPECT_DOUBLE_EQ(plot.qwCurves[2].depthOrDiameter, 4.0);
    EXPECT_EQ(plot.tzCurves.size(), 5u) << "one clay layer";
    const auto chartSection = r.report.find("     DESIGN CHART CURVES");
    ASSERT_NE(chartSection, std::string::npos);
    // The chart curves come after the efficient-shaft text in the report.
    EXPECT_GT(chartSection, r.report.find("THE MOST EFFICIENT SHAFT"));
}

TEST(PlotDataFile, AdditionalTzCurvesComeFirstInTheirGivenOrder) {
    std::string project = qarvo::test::readFile(qarvo::test::exampleProject("sand-over-clay.kv8d"));
    // The 21 characters are the whole control line being searched for; only its last flag changes
    // from 0 to 1. The appended lines give a count of 3 and the depths 10, 25 and 5 ft.
    project.replace(project.find("2 1 1 1 0 2 0 0 0 0 0"), 21, "2 1 1 1 0 2 0 0 0 0 1");
    project += "3\r\n10\r\n25\r\n5\r\n";
    const ExampleRun r = run(project, {false, true});
    ASSERT_EQ(r.code, output::ResultCode::Normal);
    ASSERT_EQ(r.plot.additionalTzCurves.size(), 3u);
    const double depths[] = {10.0, 25.0, 5.0};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(r.plot.additionalTzCurves[i].depthOrDiameter, depths[i]);
    // 10 ft is in the sand (its last point at 10 % of the diameter), 25 ft in
    // the clay (2 %).
    EXPECT_NEAR(r.plot.additionalTzCurves[0].points[9][1], 3.6, kTolerance);
    // 0.72 in = 0.02 × 36 in.
    EXPECT_NEAR(r.plot.additionalTzCurves[1].points[9][1], 0.72, kTolerance);
    EXPECT_EQ(r.plot.tzCurves.size(), 10u);
    EXPECT_EQ(r.plot.qwCurves.size(), 1u);
    EXPECT_FALSE(r.plot.wordsLeft);
    // The additional curves come before the load-settlement section of the report.
    EXPECT_LT(r.report.find("ADDITIONAL TZ CURVES"),
              r.report.find("AXIAL LOAD VS SETTLEMENT CURVES"));
}
