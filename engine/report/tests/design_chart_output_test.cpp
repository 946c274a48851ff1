/*
 * Tests the design-chart writers, which turn a DesignChartTable of recorded shafts and their loads
 * at each settlement into the report's curve tables or the plot file's numeric block. Each test
 * fills a table, writes it through the helper `written` into a scratch file and compares the lines
 * read back. The tests cover splitting diameters into column groups, SI units and labels, and the
 * plot block's order of settlements, diameters and lengths.
 */
#include "report/design_chart_output.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarvo::report;
using qarvo::input::UnitSystem;

namespace {

// Picks the writer by `plotBlock`: only the plot block takes a FiniteGuard. The inner scope ends
// the OutputFile's lifetime before the lines are read back.
std::vector<std::string> written(const DesignChartTable& table, UnitSystem units, bool plotBlock) {
    qarvo::test::RunFolder folder;
    const std::string path = folder.file(".out");
    {
        qarvo::output::OutputFile out(path);
        FiniteGuard finite;
        if (plotBlock)
            writeDesignChartBlock(out, table, units, finite);
        else
            writeDesignChartCurves(out, table, units);
    }
    return qarvo::test::readLines(path);
}

} // namespace

TEST(DesignChartCurves, NineDiametersMakeGroupsOfSevenAndTwo) {
    // One settlement, index 0, which prints unconverted with the English label as 0.250 IN.
    DesignChartTable table({0.25});
    for (int d = 1; d <= 9; ++d)
        for (int l = 1; l <= 2; ++l) {
            // Diameters run from 24 in (2.00 ft) to 120 in (10.00 ft). Lengths are 600 in (50 ft)
            // for l = 1 and 480 in (40 ft) for l = 2.
            table.recordShaft(d, 24.0 + 12.0 * (d - 1), l, 600.0 - 120.0 * (l - 1));
            // The load is 2000 lb times 10d + l, so it prints as 10d + l tons. For example, d = 1
            // and l = 2 gives 24000 lb, which is 12.00 tons.
            table.setLoad(0, d, l, 2000.0 * (10 * d + l));
        }
    const std::vector<std::string> lines = written(table, UnitSystem::English, false);
    // Seven diameters fit in one group, so nine diameters give groups of seven and two. In each
    // group the 40 ft row comes before the 50 ft row, and every group repeats the column heading.
    const std::vector<std::string> expected{
        "",
        "",
        "",
        "     DESIGN CHART CURVES",
        "     -------------------",
        "",
        "",
        "     - SETTLEMENT,     0.250 IN",
        "",
        "   LENGTH          DIAMETER, FT",
        "    (FT)      2.00     3.00     4.00     5.00     6.00     7.00     8.00",
        "                   TOP LOAD, TONS",
        "    40.00    12.00    22.00    32.00    42.00    52.00    62.00    72.00",
        "    50.00    11.00    21.00    31.00    41.00    51.00    61.00    71.00",
        "",
        "   LENGTH          DIAMETER, FT",
        "    (FT)      9.00    10.00",
        "                   TOP LOAD, TONS",
        "    40.00    82.00    92.00",
        "    50.00    81.00    91.00",
    };
    EXPECT_EQ(lines, expected);
}

TEST(DesignChartCurves, SIChartsInMetresAndKiloNewtons) {
    // The settlement prints as given, with the SI label M, and is not converted from inches.
    DesignChartTable table({0.0254});
    // 39.37 in prints as 1.00 m and 393.7 in as 10.00 m. 22482 lb prints as 100.00 kN.
    table.recordShaft(1, 39.37, 1, 393.7);
    table.setLoad(0, 1, 1, 22482.0);
    const std::vector<std::string> lines = written(table, UnitSystem::SI, false);
    // The output is three blank lines, the heading and its underline, two blanks, the settlement
    // line, a blank, and then the four lines of the table.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[7], "     - SETTLEMENT,    0.0254 M");
    EXPECT_EQ(lines[9], "   LENGTH          DIAMETER, M");
    EXPECT_EQ(lines[10], "     (M)      1.00");
    EXPECT_EQ(lines[11], "                   TOP LOAD, KN");
    EXPECT_EQ(lines[12], "    10.00   100.00");
}

TEST(DesignChartBlock, SettlementsDiametersAndLengthsInThePlotReadersUnits) {
    DesignChartTable table({0.25, 0.5});
    table.recordShaft(1, 24.0, 1, 600.0);
    table.recordShaft(1, 24.0, 2, 480.0);
    table.recordShaft(2, 36.0, 1, 600.0);
    table.setLoad(1, 2, 1, 123456.5);
    // The head gives three counts. After it, each settlement line holds per diameter the diameter
    // in inches, then per length a line of length and load, in recorded order (600 before 480).
    // Loads never set print as 0.
    const std::vector<std::string> lines = written(table, UnitSystem::English, true);
    const std::vector<std::string> expected{
        " 2 2 2",     " 0.25",  "   24.0000", " 600 0",        " 480 0",
        "   36.0000", " 600 0", " 480 0",     " 0.5",          "   24.0000",
        " 600 0",     " 480 0", "   36.0000", " 600 123456.5", " 480 0",
    };
    EXPECT_EQ(lines, expected);
    // In SI the diameters are in metres; lengths and loads stay in inches and pounds.
    DesignChartTable si({0.01});
    // 35.43264 in is 0.9 m, which shows that only the diameter is converted.
    si.recordShaft(1, 35.43264, 1, 590.544);
    EXPECT_EQ(written(si, UnitSystem::SI, true)[2], "    0.9000");
}
