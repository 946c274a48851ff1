/*
 * Formats the report's capacity table in the variants chosen by TableForm: English or SI, ASD or
 * LRFD, compression or uplift. The legend and two-line header are built from runs of blanks of
 * fixed widths, which line the labels up over the fixed-width fields that writeCapacityRow writes.
 * Rows arrive in engine units, and an SI row is converted column by column before it is formatted.
 */
#include "report/capacity_table.h"

#include "format/fixed_format.h"
#include "report/si_factors.h"

namespace qarvo::report {

using format::blanks;
using format::fixedField;

namespace {

bool isSI(const TableForm& form) {
    return form.units == input::UnitSystem::SI;
}

std::string tipColumn(const TableForm& form) {
    // In uplift the tip column is labelled WT, the shaft's effective weight, while the row still
    // takes its value from QB_tons.
    return form.uplift ? "WT" : "QB";
}

std::string englishHeaderNames(const TableForm& form) {
    std::string line = blanks(5) + "LENGTH" + blanks(2) + "VOLUME" + blanks(5) + "QS" + blanks(6) +
                       tipColumn(form) + blanks(6) + "QU";
    // ASD adds QBD, QDN and QU/VOLUME. LRFD adds its three factored columns, with WT in place of
    // LRFD QB for uplift.
    if (!form.lrfd)
        return line + blanks(7) + "QBD" + blanks(6) + "QDN" + blanks(6) + "QU/VOLUME";
    return line + blanks(5) + "LRFD QS" + (form.uplift ? blanks(6) + "WT" : blanks(2) + "LRFD QB") +
           blanks(3) + "LRFD QU";
}

std::string englishHeaderUnits(const TableForm& form) {
    const std::string line = blanks(5) + " (FT) " + blanks(2) + "(CU.YDS)" + blanks(1) + "(TONS)" +
                             blanks(3) + "(TONS)" + blanks(2) + "(TONS)" + blanks(3) + "(TONS)" +
                             blanks(3) + "(TONS)";
    // The last column is labelled TONS/CU.YDS only for ASD compression; every other variant labels
    // it TONS.
    return line + (!form.lrfd && !form.uplift ? blanks(2) + "(TONS/CU.YDS)" : blanks(4) + "(TONS)");
}

std::string siHeaderNames(const TableForm& form) {
    std::string line = blanks(5) + "LENGTH" + blanks(2) + "VOLUME" + blanks(4) + "QS" + blanks(5) +
                       tipColumn(form) + blanks(8) + "QU";
    if (!form.lrfd)
        return line + blanks(7) + "QBD" + blanks(5) + "QDN" + blanks(5) + "QU/VOLUME";
    return line + blanks(6) + "LRFD QS" + (form.uplift ? blanks(6) + "WT" : blanks(2) + "LRFD QB") +
           blanks(3) + "LRFD QU";
}

std::string siHeaderUnits(const TableForm& form) {
    const std::string line = blanks(6) + "( M ) " + blanks(1) + "(CU.M ) " + blanks(1) + "( KN )" +
                             blanks(3) + "( KN )" + blanks(2) + "( KN )" + blanks(3) + "( KN )" +
                             blanks(3) + "( KN )";
    return line + blanks(2) + (form.uplift ? "( KN ) " : "( KN /CU.M) ");
}

} // namespace

void writePredictedResultsLegend(output::OutputFile& report, const TableForm& form) {
    // The legend always lists QS, QB, WT and QU; only the design-column lines depend on LRFD, and
    // the force unit depends only on the project's units.
    const std::string force = isSI(form) ? "KN" : "TONS";
    report.line(blanks(5) + "PREDICTED RESULTS");
    report.line(blanks(5) + std::string(17, '-'));
    report.line();
    report.line(blanks(5) + "QS      = ULTIMATE SIDE RESISTANCE, " + force);
    report.line(blanks(5) + "QB      = ULTIMATE TIP RESISTANCE, " + force);
    report.line(blanks(5) + "WT      = EFFECTIVE WEIGHT OF THE SHAFT, " + force);
    report.line(blanks(15) + "(IN PLACE OF QB FOR UPLIFT LOADING)");
    report.line(blanks(5) + "QU      = ULTIMATE TOTAL CAPACITY = QS + QB (OR QS + WT), " + force);
    if (form.lrfd) {
        report.line(blanks(5) + "LRFD QS = SUM OF LRFD RESISTANCE FACTOR (SIDE) X SIDE RESISTANCE");
        report.line(blanks(15) + "OF EACH INCREMENT, " + force);
        report.line(blanks(5) + "LRFD QB = LRFD RESISTANCE FACTOR (TIP) X QB (WT FOR UPLIFT), " +
                    force);
        report.line(blanks(5) + "LRFD QU = LRFD QS + LRFD QB, " + force);
    } else {
        report.line(blanks(5) + "QBD     = QS + QB / FACTOR OF SAFETY FOR BASE, " + force);
        report.line(blanks(5) + "QDN     = QS / FACTOR OF SAFETY FOR SIDE FRICTION");
        report.line(blanks(15) + "+ QB / FACTOR OF SAFETY FOR BASE, " + force);
    }
}

void writeCapacityTableHeader(output::OutputFile& report, const TableForm& form) {
    report.line();
    report.line(isSI(form) ? siHeaderNames(form) : englishHeaderNames(form));
    report.line(isSI(form) ? siHeaderUnits(form) : englishHeaderUnits(form));
}

// (1X,F8.1,1X,F8.2,5F9.2,1X,F9.2): 73 characters.
constexpr std::size_t kRowLength = 73;

// English rows print the values as given with two decimals. Field widths add up to exactly
// kRowLength: 1 + 8 + 1 + 8 + 5 × 9 + 1 + 9 = 73.
void writeCapacityRow(output::OutputFile& report, const TableForm& form, const CapacityRow& row) {
    if (!isSI(form)) {
        report.line(format::Record(kRowLength)
                        .blanks(1)
                        .fixed(row.length_ft, 8, 1)
                        .blanks(1)
                        .fixed(row.volume_cuyd, 8, 2)
                        .fixed(row.QS_tons, 9, 2)
                        .fixed(row.QB_tons, 9, 2)
                        .fixed(row.QU_tons, 9, 2)
                        .fixed(row.design1_tons, 9, 2)
                        .fixed(row.design2_tons, 9, 2)
                        .blanks(1)
                        .fixed(row.design3, 9, 2)
                        .str());
        return;
    }
    // QU/VOLUME (ASD) is a load per volume; LRFD QU is a force.
    const double design3 =
        form.lrfd ? kNFromTons(row.design3) : kNPerCubicMetreFromTonsPerCubicYard(row.design3);
    // SI rows keep the English field widths but show length, volume and the forces with one
    // decimal; only the last column keeps two.
    report.line(format::Record(kRowLength)
                    .blanks(1)
                    .fixed(metresFromFeet(row.length_ft), 8, 1)
                    .blanks(1)
                    .fixed(cubicMetresFromCubicYards(row.volume_cuyd), 8, 1)
                    .fixed(kNFromTons(row.QS_tons), 9, 1)
                    .fixed(kNFromTons(row.QB_tons), 9, 1)
                    .fixed(kNFromTons(row.QU_tons), 9, 1)
                    .fixed(kNFromTons(row.design1_tons), 9, 1)
                    .fixed(kNFromTons(row.design2_tons), 9, 1)
                    .blanks(1)
                    .fixed(design3, 9, 2)
                    .str());
}

} // namespace qarvo::report
