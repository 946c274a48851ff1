/*
 * Writes the t-z and Q-w curve files of a load-settlement pass through the run's output files.
 * writeListingHead and writeHeadings open the listings once. writePass then writes titles, t-z
 * curves, the Q-w curve and the load distribution, each gated by the pass kind and the
 * CurveFileScope. The listings get every pass kind; the data lines for .kv8t, .kv8q and .kv8l come
 * only from Trend passes, and each of their numbers goes through the shared FiniteGuard.
 * qwCurveCount_ carries the number of Q-w curves across passes.
 */
#include "report/curve_files.h"

#include "format/fixed_format.h"
#include "report/curve_listing.h"
#include "settlement/settlement_output.h"

namespace qarvo::report {

using format::blanks;
using format::expField;
using format::intField;
using format::listInt;

namespace {

// Both listing headings take this form: two empty lines, the title indented 8, and a 13-dash rule
// under it.
void writeDataHeading(output::OutputFile& out, const char* title) {
    out.emptyLines(2);
    out.line(blanks(8) + title);
    out.line(blanks(8) + std::string(13, '-'));
}

void writeResultTitle(output::OutputFile& out, CurveKind kind) {
    out.emptyLines(2);
    out.line(blanks(8) + std::string(resultTitle(kind)));
}

} // namespace

// The title sits in a 72-column field indented 5, and the note on sand and clay layers follows
// between pairs of empty lines.
void CurveFiles::writeListingHead(const std::string& title) {
    output::OutputFile& listing = run_.tzListing;
    listing.line();
    listing.line(blanks(5) + format::textField(title, 72));
    listing.emptyLines(2);
    listing.line(blanks(5) + "NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY " +
                 "FOR SAND AND CLAY LAYERS.");
    listing.emptyLines(2);
}

void CurveFiles::writeHeadings() {
    writeDataHeading(run_.qwListing, "QW CURVE DATA");
    writeDataHeading(run_.tzListing, "TZ CURVE DATA");
    run_.tzListing.emptyLines(2);
}

// Titles are written first, so a pass with a range error or no side curves still leaves its
// heading. The load distribution needs both the t-z scope and a Trend pass.
void CurveFiles::writePass(const capacity::CaseResult& shaft, const LoadSettlementPass& pass,
                           CurveFileScope scope, FiniteGuard& finite) {
    writePassTitles(shaft, pass.kind, scope);
    if (pass.rangeError || pass.shaft.sideCurves.empty())
        return;
    if (scope.tzCurves)
        writeTzCurves(pass, finite);
    if (scope.qwCurve)
        writeQwCurve(shaft, pass, finite);
    if (scope.tzCurves && pass.kind == CurveKind::Trend)
        writeLoadDistribution(pass, finite);
}

void CurveFiles::writePassTitles(const capacity::CaseResult& shaft, CurveKind kind,
                                 CurveFileScope scope) {
    // The diameter block of the Q-w listing and the shaft size of the t-z listing appear only for
    // Trend passes, so other passes of the same shaft add just their result title. Example: a
    // non-Trend pass with both scopes writes one result title to each listing and nothing else.
    const bool trend = kind == CurveKind::Trend;
    const double diameter = outputLength(shaft.shaft.stemDiameter_ft, units_);
    const double length = outputLength(shaft.length_ft, units_);
    if (scope.qwCurve && trend) {
        run_.qwListing.emptyLines(3);
        run_.qwListing.line(blanks(8) +
                            "VARIATION DIAMETER       =" + intField(shaft.diameterIndex, 10));
        writeShaftSize(run_.qwListing, diameter, length, units_);
    }
    if (scope.tzCurves) {
        if (trend)
            writeShaftSize(run_.tzListing, diameter, length, units_);
        writeResultTitle(run_.tzListing, kind);
    }
    if (scope.qwCurve)
        writeResultTitle(run_.qwListing, kind);
}

void CurveFiles::writeTzCurves(const LoadSettlementPass& pass, FiniteGuard& finite) {
    const bool trend = pass.kind == CurveKind::Trend;
    writeTzTableHeading(run_.tzListing, units_);
    // The .kv8t file gets the curve count and the curve data only from Trend passes, while the
    // listing gets every pass.
    if (trend)
        run_.tzCurves.line(listInt(static_cast<long long>(pass.shaft.sideCurves.size())));
    for (const LoadTransferCurve& curve : pass.shaft.sideCurves) {
        const OutputTzCurve listed = outputTzCurve(curve, units_);
        writeTzCurveListing(run_.tzListing, listed);
        if (trend)
            writeTzCurveData(run_.tzCurves, listed, finite);
    }
}

void CurveFiles::writeQwCurve(const capacity::CaseResult& shaft, const LoadSettlementPass& pass,
                              FiniteGuard& finite) {
    const OutputTipCurve tip = outputTipCurve(pass.shaft.tipCurve, units_);
    writeQwListing(run_.qwListing, tip, units_);
    // Non-Trend passes stop after the listing, so they neither add a curve to .kv8q nor raise the
    // count.
    if (pass.kind != CurveKind::Trend)
        return;
    writeQwCurveData(run_.qwCurves, shaft.diameterIndex,
                     outputLength(shaft.shaft.stemDiameter_ft, units_), tip, finite);
    // The count says how many Q-w curves the .kv8q file holds, which is the
    // diameter number unless a diameter had its tip in rock.
    ++qwCurveCount_;
    // This is called after every written curve with the running count, so the last call carries
    // the total.
    output::writeLines(kQwCurveCountFile, {listInt(qwCurveCount_)});
}

// (3(3X,E10.3)): midpoint depth, load and movement of every segment, from
// the tip up, for every assumed tip movement.
void CurveFiles::writeLoadDistribution(const LoadSettlementPass& pass, FiniteGuard& finite) {
    // One line is written per segment of every solution, in the order the pass holds them, and
    // each of the three values is guarded.
    for (const ShaftSolution& solution : pass.solutions)
        for (const SegmentSolution& segment : solution.segments) {
            const LoadDistributionPoint p = loadDistributionPoint(segment, units_);
            run_.loadDistribution.line(blanks(3) + expField(finite(p.depth), 10, 3) + blanks(3) +
                                       expField(finite(p.load), 10, 3) + blanks(3) +
                                       expField(finite(p.movement_in), 10, 3));
        }
}

} // namespace qarvo::report
