/*
 * Tests writeLoadSettlementTable, which prints one curve kind's rows of top load, top movement,
 * tip load and tip movement in report units. The helper `writtenTable` writes the rows to a
 * scratch file and reads them back. Two tests check the English and SI conversions and labels. The
 * third runs a real pass and checks its tip movements at the first and last rows.
 */
#include "report/load_settlement_table.h"

#include "run_folder.h"
#include "settlement/tests/shaft_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarvo::report;
using qarvo::input::UnitSystem;

namespace {

std::vector<std::string> writtenTable(CurveKind kind, UnitSystem units,
                                      const std::vector<LoadSettlementResult>& rows) {
    qarvo::test::RunFolder folder;
    const std::string path = folder.file(".kv8o");
    {
        qarvo::output::OutputFile report(path);
        writeLoadSettlementTable(report, kind, units, rows);
    }
    return qarvo::test::readLines(path);
}

// This column heading is the same in both unit systems. Only the units line below it changes.
const std::string kHeads = "        TOP  LOAD     TOP MOVEMENT       TIP LOAD      TIP  MOVEMENT";

} // namespace

TEST(LoadSettlementTable, EnglishTableInTonsAndInches) {
    // Inputs are in pounds and inches. For example, 123456 lb is 61.728 tons and prints as
    // 0.6173E+02, and 1.8191 in prints as 0.1819E+01.
    const std::vector<LoadSettlementResult> rows{{20000.0, 0.5, 10000.0, 0.00001},
                                                 {123456.0, 1.8191, 97000.0, 1.8}};
    const std::vector<std::string> expected{
        "",
        "",
        "        RESULT FROM UPPER-BOUND LINE",
        "",
        kHeads,
        "           TON             IN.              TON            IN.",
        "       0.1000E+02      0.5000E+00      0.5000E+01      0.1000E-04",
        "       0.6173E+02      0.1819E+01      0.4850E+02      0.1800E+01",
    };
    EXPECT_EQ(writtenTable(CurveKind::UpperBound, UnitSystem::English, rows), expected);
}

TEST(LoadSettlementTable, SITableInKiloNewtonsAndMetres) {
    // 20000 lb prints as 88.96 kN and 0.5 in as 0.0127 m. 0.00001 in prints as 2.54E-07 m.
    const std::vector<LoadSettlementResult> rows{{20000.0, 0.5, 10000.0, 0.00001}};
    const std::vector<std::string> expected{
        "",
        "",
        "        RESULT FROM TREND (AVERAGED) LINE",
        "",
        kHeads,
        "           KN.              M.              KN.             M.",
        "       0.8896E+02      0.1270E-01      0.4448E+02      0.2540E-06",
    };
    EXPECT_EQ(writtenTable(CurveKind::Trend, UnitSystem::SI, rows), expected);
}

TEST(LoadSettlementTable, FirstRowOfAPassShowsTheSmallestTipMovement) {
    const LoadSettlementPass pass = qarvo::settlement::runLoadSettlementPass(
        qarvo::settlement::test::uniformSoilShaft(2), {CurveKind::LowerBound, UnitSystem::SI, 27576.0, 0, 0});
    ASSERT_EQ(pass.rows.size(), 15u);
    const std::vector<std::string> lines =
        writtenTable(CurveKind::LowerBound, UnitSystem::SI, pass.rows);
    ASSERT_EQ(lines.size(), 6u + 15u);
    EXPECT_EQ(lines[2], "        RESULT FROM LOWER-BOUND LINE");
    // Column 49 onward holds the tip movement. The pass's first row is 0.00001 in, and the
    // movement rises to the last row.
    EXPECT_EQ(lines[6].substr(49), "      0.2540E-06");
    EXPECT_EQ(lines[20].substr(49), "      0.4572E-01"); // 1.8 in
}
