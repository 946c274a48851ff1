/*
 * Tests the rock-tip load-settlement report for one rock-socketed shaft. `rockSocketCase` builds a
 * project and capacity result. `analyse` runs caseSettlement on it, writes its rock-tip part with
 * writeRockTip, and gathers the rows, the report lines and the note lines. The tests check the
 * heading and row format, SI conversions, the note for type-4 rock, and zero rows when the
 * concrete modulus is zero.
 */
#include "report/rock_tip_report.h"

#include "format/fixed_format.h"
#include "settlement/case_settlement.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo;
using settlement::LoadSettlementOutput;

namespace {

// The number of load-settlement rows a rock-tip result gives in every test here.
constexpr std::size_t kRows = 15;

// A 3 ft shaft, 30 ft long: 15 ft of clay over strong rock of the given
// type with a 3 ft socket, Ei = 20,000 tsf, RQD 100; Ec = 4e6 psi.
struct RockSocketCase {
    input::Project project;
    capacity::CaseResult result;
};

// 288000 tsf is the 4e6 psi of the case: 4e6 × 144 in²/ft² ÷ 2000 lb/ton.
RockSocketCase rockSocketCase(int rockType, input::UnitSystem units, double Ec_tsf = 288000.0) {
    RockSocketCase c;
    c.project.units = units;
    c.project.shaft.DSTART_ft = 3.0;
    c.project.shaft.EPILE_tsf = Ec_tsf;
    input::Layer clay;
    clay.type = 2;
    clay.bottom_ft = 15.0;
    input::Layer rock;
    rock.type = rockType;
    rock.top_ft = 15.0;
    rock.bottom_ft = 40.0;
    // Every end of the rock layer gets the same socket diameter, modulus and RQD, so the socket
    // properties do not vary with depth.
    for (input::LayerEnd& end : rock.ends) {
        end.socketDiameter = 3.0;
        end.elasticModulus = 20000.0;
        end.RQD = 100.0;
    }
    c.project.layers = {clay, rock};
    c.result.shaft.stemDiameter_ft = 3.0;
    c.result.shaft.baseDiameter_ft = 3.0;
    c.result.length_ft = 30.0;
    // Index 1 is the rock layer in `layers`, so the tip sits in rock.
    c.result.tipLayer = 1;
    c.result.tipType = rockType;
    c.result.ultimateSide_tons = 480.0;
    c.result.ultimateTip_tons = 300.0;
    c.result.shaftLayers = {{2, 15.0, 80.0}, {rockType, 30.0, 480.0}};
    return c;
}

struct Analysis {
    std::vector<LoadSettlementOutput> rows;
    std::vector<std::string> report;
    std::vector<std::string> notes;
};

// The case's rows, its part of the report and its lines of the run notes.
Analysis analyse(const RockSocketCase& c) {
    // The report is written from `*s.rockTip`, so these cases rely on caseSettlement giving a
    // rock-tip result.
    const settlement::CaseSettlement s = settlement::caseSettlement(c.result, c.project, {});
    test::RunFolder folder;
    {
        output::OutputFile report(folder.file(".kv8o"));
        report::writeRockTip(report, c.project.units, c.result.tipType, *s.rockTip);
        report.close();
    }
    Analysis a;
    a.rows = s.rockTip->rows;
    a.report = test::readLines(folder.file(".kv8o"));
    // Only messages flagged for the notes are gathered. A message can also appear in the report,
    // which the last test checks.
    for (const output::RunMessage& m : s.messages)
        if (m.toNotes)
            a.notes.insert(a.notes.end(), m.lines.begin(), m.lines.end());
    return a;
}

bool containsLine(const std::vector<std::string>& lines, const std::string& part) {
    // Matches a part anywhere within a line, not a whole line.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

} // namespace

TEST(RockTipReport, HeadingTableAndRowsInEnglishUnits) {
    const Analysis a = analyse(rockSocketCase(7, input::UnitSystem::English));
    ASSERT_EQ(a.rows.size(), kRows);
    // The report has four heading lines, three column-heading lines and then one line per row.
    ASSERT_EQ(a.report.size(), 4u + 3u + kRows);
    EXPECT_EQ(a.report[0], "");
    EXPECT_EQ(a.report[1], "");
    EXPECT_EQ(a.report[2], std::string(15, ' ') + "       LOAD SETTLEMENT RELATIONSHIP      ");
    EXPECT_EQ(a.report[3], std::string(15, ' ') + std::string(42, '-') + "   ");
    EXPECT_EQ(a.report[4], "");
    EXPECT_EQ(a.report[5], std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT     ");
    EXPECT_EQ(a.report[6], std::string(22, ' ') + "   TONS             IN.       ");
    // Each row is 13 blanks and two 17-wide exponent fields with four digits.
    for (std::size_t i = 0; i < kRows; ++i)
        EXPECT_EQ(a.report[7 + i], std::string(13, ' ') +
                                       format::expField(a.rows[i].topLoad, 17, 4) +
                                       format::expField(a.rows[i].topMovement, 17, 4));
    EXPECT_TRUE(a.notes.empty());
    // The last point: the socket's capacity plus the side above it, in tons.
    EXPECT_NEAR(a.rows.back().topLoad, 480.0 + 300.0, 1e-9);
}

TEST(RockTipReport, SIRowsAreTheEnglishRowsInKilonewtonsAndMetres) {
    const Analysis english = analyse(rockSocketCase(7, input::UnitSystem::English));
    const Analysis si = analyse(rockSocketCase(7, input::UnitSystem::SI));
    EXPECT_EQ(si.report[5], std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT        ");
    EXPECT_EQ(si.report[6], std::string(22, ' ') + "   kN              M             ");
    ASSERT_EQ(si.rows.size(), kRows);
    for (std::size_t i = 0; i < kRows; ++i) {
        const LoadSettlementOutput& en = english.rows[i];
        const LoadSettlementOutput& m = si.rows[i];
        // One ton is 8.896 kN and one inch is 1/12/3.2808 m, compared at a relative tolerance of
        // 1e-9.
        EXPECT_NEAR(m.topLoad, en.topLoad * 8.896, 1e-9 * m.topLoad) << "row " << i + 1;
        EXPECT_NEAR(m.tipLoad, en.tipLoad * 8.896, 1e-9 * m.tipLoad) << "row " << i + 1;
        EXPECT_NEAR(m.topMovement, en.topMovement / 12.0 / 3.2808, 1e-9 * m.topMovement)
            << "row " << i + 1;
        EXPECT_NEAR(m.tipMovement, en.tipMovement / 12.0 / 3.2808, 1e-9 * m.tipMovement)
            << "row " << i + 1;
    }
}

TEST(RockTipReport, StrongRockNoteFollowsTheTableOfATypeFourTipOnly) {
    const std::string note = "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)";
    const Analysis type4 = analyse(rockSocketCase(4, input::UnitSystem::English));
    // A type-4 tip adds a blank line, the note and four more lines after the table.
    ASSERT_EQ(type4.report.size(), 4u + 3u + kRows + 1u + 5u);
    EXPECT_EQ(type4.report[7 + kRows], "");
    EXPECT_EQ(type4.report[8 + kRows], "     " + note);
    EXPECT_FALSE(containsLine(analyse(rockSocketCase(7, input::UnitSystem::English)).report, note));
}

TEST(RockTipReport, NoConcreteModulusGivesZeroRowsAndAWarningInTheNotesAndTheReport) {
    // Ec = 0 still gives 15 rows, all of them zero.
    const Analysis a = analyse(rockSocketCase(7, input::UnitSystem::English, 0.0));
    ASSERT_EQ(a.rows.size(), kRows);
    for (const LoadSettlementOutput& r : a.rows) {
        EXPECT_EQ(r.topLoad, 0.0);
        EXPECT_EQ(r.topMovement, 0.0);
        EXPECT_EQ(r.tipLoad, 0.0);
        EXPECT_EQ(r.tipMovement, 0.0);
    }
    ASSERT_EQ(a.notes.size(), 1u);
    EXPECT_NE(a.notes[0].find("WARNING: concrete modulus Ec"), std::string::npos) << a.notes[0];
    // The note's text also appears in the report.
    EXPECT_TRUE(containsLine(a.report, a.notes[0]));
}
