/*
 * Writes the section for a rock or intermediate-geomaterial tip: the heading, the warnings when
 * the method produced no curve, the two-column table of top load and top movement, and a closing
 * note for a strong-rock tip.
 */
#include "report/rock_tip_report.h"

#include "format/fixed_format.h"
#include "input/soil_type.h"

#include <array>

namespace qarvo::report {

using format::blanks;
using format::expField;

namespace {

// The note after the table of a shaft tipped in type-4 rock, which carries
// either side resistance or end bearing (capacity/strong_rock.h).
constexpr std::array<const char*, 5> kStrongRockNote{
    "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)",
    "IS DESIGNED ON SIDE RESISTANCE ONLY AND CARRIES NO END BEARING;",
    "STRONGER ROCK IS DESIGNED ON END BEARING ONLY AND CARRIES NO",
    "SIDE RESISTANCE IN COMPRESSION. SOIL TYPE 7 DESCRIBES A ROCK",
    "SOCKET THAT CARRIES BOTH SIDE RESISTANCE AND END BEARING.",
};

void writeHeading(output::OutputFile& report) {
    report.emptyLines(2);
    report.line(blanks(15) + "       LOAD SETTLEMENT RELATIONSHIP      ");
    report.line(blanks(15) + std::string(42, '-') + blanks(3));
}

void writeTable(output::OutputFile& report, input::UnitSystem units,
                const std::vector<settlement::LoadSettlementOutput>& rows) {
    report.line();
    // Only SI changes the column units; every other unit system gets the tons and inches heads.
    if (units == input::UnitSystem::SI) {
        report.line(blanks(22) + "TOP  LOAD     TOP MOVEMENT        ");
        report.line(blanks(22) + "   kN              M             ");
    } else {
        report.line(blanks(22) + "TOP  LOAD     TOP MOVEMENT     ");
        report.line(blanks(22) + "   TONS             IN.       ");
    }
    for (const settlement::LoadSettlementOutput& row : rows)
        report.line(blanks(13) + expField(row.topLoad, 17, 4) + expField(row.topMovement, 17, 4));
}

void writeStrongRockNote(output::OutputFile& report) {
    report.line();
    for (const char* line : kStrongRockNote)
        report.line(blanks(5) + line);
}

} // namespace

void writeRockTip(output::OutputFile& report, input::UnitSystem units, int tipType,
                  const settlement::RockTipAnalysis& analysis) {
    writeHeading(report);
    // With a curve, any warnings are not written in this section.
    if (!analysis.hasCurve)
        for (const std::string& w : analysis.warnings)
            report.line(blanks(5) + "WARNING: " + w);
    // The table is written even without a curve, with whatever rows the analysis holds.
    writeTable(report, units, analysis.rows);
    // Any tip type other than kStrongRock ends the section after the table.
    if (tipType == input::kStrongRock)
        writeStrongRockNote(report);
}

} // namespace qarvo::report
