/*
 * Writes the additional t-z curves section. A heading comes first, then each curve kind's title
 * and table in the report. Only trend curves also go to the t-z curve file, preceded by their
 * count. The FiniteGuard is passed to every depth and point written to that file. A stored range
 * error is written after all kinds.
 */
#include "report/additional_curves.h"

#include "format/fixed_format.h"
#include "report/curve_listing.h"
#include "report/load_settlement_table.h"

namespace qarvo::report {

using format::blanks;

namespace {

void writeSectionHeading(output::OutputFile& report) {
    report.emptyLines(3);
    report.line(blanks(5) + "ADDITIONAL TZ CURVES");
    report.line(blanks(5) + std::string(20, '-'));
    report.emptyLines(2);
    report.line(blanks(5) + "NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY " +
                "FOR SAND AND CLAY LAYERS.");
    report.emptyLines(2);
}

void writeKind(output::RunFiles& run, CurveKind kind, const std::vector<LoadTransferCurve>& curves,
               input::UnitSystem units, FiniteGuard& finite) {
    const bool trend = kind == CurveKind::Trend;
    run.report.emptyLines(2);
    run.report.line(blanks(8) + std::string(resultTitle(kind)));
    writeTzTableHeading(run.report, units);
    if (trend)
        run.tzCurves.line(format::listInt(static_cast<long long>(curves.size())));
    for (const LoadTransferCurve& curve : curves) {
        const OutputTzCurve listed = outputTzCurve(curve, units);
        writeTzCurveListing(run.report, listed);
        if (trend)
            writeTzCurvePoints(run.tzCurves, tzCurveListingHeader(listed.id, finite(listed.depth)),
                               listed, finite);
    }
}

} // namespace

void writeAdditionalTzCurves(output::RunFiles& run, const settlement::AdditionalTzCurves& curves,
                             input::UnitSystem units, FiniteGuard& finite) {
    writeSectionHeading(run.report);
    for (const auto& [kind, kindCurves] : curves.kinds)
        writeKind(run, kind, kindCurves, units, finite);
    // The error is written only after every kind has been listed.
    if (curves.error)
        writeCurveRangeError(run.report, *curves.error);
}

} // namespace qarvo::report
