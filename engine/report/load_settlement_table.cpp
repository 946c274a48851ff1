/*
 * Writes one load-settlement pass as a report table: a heading block, a unit line built from the
 * listing labels, then one fixed-width row per result in the project's output units. The
 * curve-kind overload only picks the title and delegates, so design-chart tables share this
 * layout.
 */
#include "report/load_settlement_table.h"

#include "format/fixed_format.h"
#include "report/curve_listing.h"
#include "settlement/settlement_output.h"

namespace qarvo::report {

using format::blanks;
using format::expField;
using format::textField;

namespace {

// (11X,A3,13X,A3,14X,A3,12X,A3): load, movement, load, movement.
std::string unitLine(input::UnitSystem units) {
    // Each label fills exactly three columns, so the unit line stays aligned under the four column
    // heads.
    const ListingLabels labels = listingLabels(units);
    return blanks(11) + textField(labels.load, 3) + blanks(13) + textField(labels.movement, 3) +
           blanks(14) + textField(labels.load, 3) + blanks(12) + textField(labels.movement, 3);
}

// (E17.4,3E16.4)
constexpr std::size_t kRowLength = 65;
// The record is 17 + 3 × 16 = 65 columns wide, which is where kRowLength comes from.
std::string row(const LoadSettlementOutput& r) {
    return format::Record(kRowLength)
        .exp(r.topLoad, 17, 4)
        .exp(r.topMovement, 16, 4)
        .exp(r.tipLoad, 16, 4)
        .exp(r.tipMovement, 16, 4)
        .str();
}

} // namespace

void writeLoadSettlementTable(output::OutputFile& report, CurveKind kind, input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows) {
    writeLoadSettlementTable(report, resultTitle(kind), units, rows);
}

void writeLoadSettlementTable(output::OutputFile& report, std::string_view title,
                              input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows) {
    report.emptyLines(2);
    report.line(blanks(8) + std::string(title));
    report.line();
    report.line(blanks(8) + "TOP  LOAD     TOP MOVEMENT       TIP LOAD  " + blanks(4) +
                "TIP  MOVEMENT");
    // Each row is converted to output units just before it is formatted; an empty vector leaves
    // the headings with no rows under them.
    report.line(unitLine(units));
    for (const LoadSettlementResult& r : rows)
        report.line(row(inOutputUnits(r, units)));
}

void writeCurveRangeError(output::OutputFile& report, const CurveRangeError& error) {
    for (const std::string& line : error.lines)
        report.line(line);
}

} // namespace qarvo::report
