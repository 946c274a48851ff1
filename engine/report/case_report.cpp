/*
 * Writes each case's parts of the report and run notes, from its heading and shaft data to the
 * capacity table and the most efficient shaft. Values arrive in engine units (ft, cubic yards,
 * tons), and each writer converts them for an SI project with the report's factors. Some lines go
 * to both files, either through RunFiles::noteAndReport or by writing the same text to each. This
 * way the notes repeat the case numbers and the shaft's diameters and length.
 */
#include "report/case_report.h"

#include "format/fixed_format.h"
#include "report/capacity_table.h"
#include "report/report_lines.h"
#include "report/si_factors.h"

namespace qarvo::report {

using format::blanks;
using format::fixedField;

namespace {

using units::kSquareInchesPerSquareFoot;
using units::kSquareInchesPerSquareMetre;
constexpr double kSteelRatio = 0.01;

bool isSI(const input::Project& p) { return p.units == input::UnitSystem::SI; }

// A length in the report's unit and its label.
double length(const input::Project& p, double ft) { return isSI(p) ? metresFromFeet(ft) : ft; }
const char* lengthUnit(const input::Project& p) { return isSI(p) ? "M" : "FT."; }

// The label follows five blanks, and the value takes a 5-character integer field after it.
std::string caseLine(std::string_view label, int value) { return blanks(5) + std::string(label) + format::intField(value, 5); }

TableForm tableForm(const input::Project& p) {
    // LRFD means NLRFD is 1 and uplift means KCYCL is 2; any other value gives ASD or compression.
    return {p.units, p.control.NLRFD == 1, p.control.KCYCL == 2};
}

CapacityRow tableRow(const input::Project& p, const capacity::CapacityAtDepth& r) {
    // A row starts with the ASD design columns. With LRFD all three are replaced by factored
    // values, so design3 changes from a per-volume value to a force in tons.
    CapacityRow row{r.depth_ft, r.volume_cuyd, r.QS_tons, r.QB_tons, r.QU_tons, r.QBD_tons, r.QDN_tons, r.QUPerVolume};
    if (p.control.NLRFD == 1) {
        row.design1_tons = r.lrfdQS_tons;
        row.design2_tons = r.lrfdQB_tons;
        row.design3 = r.lrfdQU_tons;
    }
    return row;
}

} // namespace

void writeComputationResultsHeading(output::OutputFile& report) {
    report.line();
    writeUnderlined(report, "COMPUTATION RESULTS");
}

void writeCaseHeading(output::RunFiles& run, int caseNumber, int lengthIndex, int diameterIndex) {
    // Each line goes to both the run notes and the report, with a blank line before and after.
    run.noteAndReport("");
    run.noteAndReport(caseLine("- CASE ANALYZED      : ", caseNumber));
    run.noteAndReport(caseLine("  VARIATION LENGTH   : ", lengthIndex));
    run.noteAndReport(caseLine("  VARIATION DIAMETER : ", diameterIndex));
    run.noteAndReport("");
}

void writeShaftInformation(output::RunFiles& run, const input::Project& p, const capacity::CaseResult& result) {
    const capacity::ShaftGeometry& g = result.shaft;
    // The stem, base and length lines are formatted once and reused, so the run notes repeat the
    // report's text exactly.
    const std::string stem = shaftLine("DIAMETER OF STEM", length(p, g.stemDiameter_ft), lengthUnit(p));
    const std::string base = shaftLine("DIAMETER OF BASE", length(p, g.baseDiameter_ft), lengthUnit(p));
    const std::string shaftLength = shaftLine("SHAFT LENGTH", length(p, result.length_ft), lengthUnit(p));
    // One percent of the stem area, in square inches: a 7 sq ft stem gives 0.01 × 7 × 144 = 10.08
    // sq in, or 10.08 / 1550.0031 ≈ 0.0065 sq m in SI.
    const double steel_sqin = kSteelRatio * g.stemArea_ft2() * kSquareInchesPerSquareFoot;
    output::OutputFile& r = run.report;
    writeUnderlined(r, "DRILLED SHAFT INFORMATION");
    r.line(stem);
    r.line(base);
    r.line(shaftLine("END OF STEM TO BASE", length(p, g.bellHeight_ft), lengthUnit(p)));
    r.line(shaftLine("ANGLE OF BELL", p.shaft.BELANGL_deg, "DEG."));
    r.line(shaftLine("IGNORED TOP PORTION", length(p, p.shaft.TOPLENG_ft), lengthUnit(p)));
    r.line(shaftLine("IGNORED BOTTOM PORTION", length(p, p.shaft.BS_ft), lengthUnit(p)));
    r.line(isSI(p) ? shaftLine("AREA OF ONE PERCENT STEEL", steel_sqin / kSquareInchesPerSquareMetre, "SQ.M.")
                   : shaftLine("AREA OF ONE PERCENT STEEL", steel_sqin, "SQ.IN."));
    // Ec is passed as it is held, with only its unit label chosen by the project's units.
    r.line(shaftLineE("ELASTIC MODULUS, Ec", p.shaft.EPILE, isSI(p) ? " KN/SQ M" : " LB/SQ IN"));
    r.line(isSI(p) ? shaftLine("VOLUME OF UNDERREAM", cubicMetresFromCubicYards(g.underreamVolume_cuyd), "CU.M.")
                   : shaftLine("VOLUME OF UNDERREAM", g.underreamVolume_cuyd, "CU.YDS."));
    r.line();
    r.line(shaftLength);
    r.line();
    run.notes.line(stem);
    run.notes.line(base);
    run.notes.line(shaftLength);
}

void writeCapacityTable(output::OutputFile& report, const input::Project& p, const capacity::CaseResult& result) {
    const TableForm form = tableForm(p);
    writePredictedResultsLegend(report, form);
    writeCapacityTableHeader(report, form);
    // One row is written per computation depth, in the order result.table holds them, and a blank
    // line closes the table.
    for (const capacity::CapacityAtDepth& row : result.table)
        writeCapacityRow(report, form, tableRow(p, row));
    report.line();
}

void writeNeedAnotherSoilLayer(output::RunFiles& run) {
    run.noteAndReport("");
    run.noteAndReport("   *********** NEED ANOTHER SOIL LAYER ************");
}

void writeMostEfficientShaft(output::OutputFile& report, input::UnitSystem units, const analysis::MostEfficientShaft& best) {
    const bool si = units == input::UnitSystem::SI;
    // SI lengths are converted before formatting: 100 ft becomes 100 / 3.2808 ≈ 30.48 m.
    const auto lengthText = [&](double ft, int width, int decimals) {
        return fixedField(si ? metresFromFeet(ft) : ft, width, decimals) + (si ? " M" : " FT.");
    };
    // SI diameters get one decimal and English diameters two; the shaft length gets none in
    // either.
    const int diameterDecimals = si ? 1 : 2;
    report.line();
    report.line(blanks(4) + " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE");
    report.line(blanks(4) + " APPEARS TO BE THE FOLLOWING ONE:");
    report.line();
    report.line(blanks(5) + "DIAMETER OF STEM          = " + lengthText(best.stemDiameter_ft, 5, diameterDecimals));
    report.line(blanks(5) + "DIAMETER OF BASE          = " + lengthText(best.baseDiameter_ft, 5, diameterDecimals));
    report.line(blanks(5) + "ESTIMATED SHAFT LENGTH    = " + lengthText(best.length_ft, 5, 0));
    report.line(blanks(5) + "VOLUME OF CONCRETE        = " +
                (si ? fixedField(cubicMetresFromCubicYards(best.volume_cuyd), 7, 2) + " CU.M."
                    : fixedField(best.volume_cuyd, 7, 2) + " CU.YDS."));
    // In SI a QU of 100 tons becomes 100 / 0.1124 ≈ 889.68 kN.
    report.line(blanks(5) + "ULTIMATE LOAD CAPACITY    = " +
                (si ? fixedField(kNFromTons(best.QU_tons), 10, 2) + " KN" : fixedField(best.QU_tons, 10, 2) + " TONS"));
    report.line(blanks(5) + "QU/VOLUME OF CONCRETE     = " +
                (si ? fixedField(kNPerCubicMetreFromTonsPerCubicYard(best.QUPerVolume), 7, 2) + " KN/CU.M."
                    : fixedField(best.QUPerVolume, 7, 2) + " TONS/CU.YD."));
    report.line();
}

} // namespace qarvo::report
