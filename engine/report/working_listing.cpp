/*
 * Writes the working listing of a load-settlement pass to kWorkingListingFile, opening and closing
 * the file in writeWorkingListing. The listing starts with a note on t-z data. It stops there when
 * the pass had a range error or has no side curves. Otherwise it writes the side t-z curves and,
 * at the first length only, the Q-w curve. Then for each assumed tip movement it writes a heading
 * and the segment lines, and it ends with a line holding "1". The fixed and exponent field helpers
 * set every column width, so the column layout hangs on them.
 */
#include "report/working_listing.h"

#include "format/fixed_format.h"
#include "report/curve_listing.h"
#include "settlement/settlement_output.h"

namespace qarvo::report {

using format::blanks;
using format::expField;
using format::fixedField;

namespace {

// The curves in the file's units: depths in inches unless the project is SI.
void writeCurves(output::OutputFile& out, const LoadSettlementPass& pass, input::UnitSystem units) {
    // For English units the listed depth is reset to the curve's depth in inches, whatever
    // outputTzCurve set.
    writeTzTableHeading(out, units);
    for (const LoadTransferCurve& curve : pass.shaft.sideCurves) {
        OutputTzCurve listed = outputTzCurve(curve, units);
        if (!isSI(units))
            listed.depth = curve.depth_in;
        writeTzCurveListing(out, listed);
    }
}

void writeTipMovementHeading(output::OutputFile& out, const ShaftSolution& solution,
                             const ListingLabels& labels) {
    // Each solution begins with a line holding "1", followed by three blank lines.
    out.line("1");
    out.emptyLines(3);
    out.line(blanks(8) + "ASSUMED TIP MOVEMENT" + blanks(8) + "TIP   LOAD");
    out.line(blanks(17) + labels.movement + blanks(20) + labels.load);
    // Two 23-wide exponent fields hold the tip movement in inches and the tip load in pounds.
    out.line(expField(solution.tipMovement_in, 23, 4) + expField(solution.tipLoad_lb, 23, 4));
    out.emptyLines(3);
    out.line(blanks(5) + "DEPTH   LOAD" + blanks(5) + "LOAD" + blanks(6) + "TOTAL" + blanks(6) +
             "AVG" + blanks(5) + "COMP" + blanks(7) + "TOTAL     AVG");
    out.line(blanks(11) + "TRANSFER   INCR" + blanks(6) + "LOAD" + blanks(7) + "LOAD" + blanks(4) +
             "OF INCR    MVMNT     MVMNT");
    out.line(blanks(6) + labels.depth + blanks(3) + labels.stress + blanks(8) + labels.load +
             blanks(7) + labels.load + blanks(8) + labels.load + blanks(5) + labels.movement +
             blanks(8) + labels.movement + blanks(7) + labels.movement);
}

// (3X,F7.2,9X,10X,E10.3,20X,E10.3): depth, load and movement at a segment end.
std::string segmentEndLine(double depth_in, double load_lb, double movement_in) {
    // The 19 blanks stand for 9X plus 10X of the format. The line spans 3 + 7 + 19 + 10 + 20 + 10
    // = 69 columns.
    return blanks(3) + fixedField(depth_in, 7, 2) + blanks(19) + expField(load_lb, 10, 3) +
           blanks(20) + expField(movement_in, 10, 3);
}

// (3X,F7.2,F9.2,E10.3,10X,2E10.3,10X,E10.3): the segment's midpoint.
std::string segmentMiddleLine(const SegmentSolution& s) {
    return blanks(3) + fixedField(s.midDepth_in, 7, 2) + fixedField(s.unitTransfer_psi, 9, 2) +
           expField(s.loadTransfer_lb, 10, 3) + blanks(10) + expField(s.midLoad_lb, 10, 3) +
           expField(s.shortening_in, 10, 3) + blanks(10) + expField(s.midMovement_in, 10, 3);
}

void writeSolution(output::OutputFile& out, const ShaftSolution& solution,
                   const ListingLabels& labels) {
    writeTipMovementHeading(out, solution, labels);
    // For each segment the bottom end is written, then its midpoint. Each segment's top end is
    // left to the next segment's bottom end.
    for (const SegmentSolution& s : solution.segments) {
        out.line(segmentEndLine(s.bottomDepth_in, s.bottomLoad_lb, s.bottomMovement_in));
        out.line(segmentMiddleLine(s));
    }
    // Only the last segment's top closes the column. With no segments, only the heading is
    // written.
    if (!solution.segments.empty()) {
        const SegmentSolution& top = solution.segments.back();
        out.line(segmentEndLine(top.topDepth_in, top.topLoad_lb, top.topMovement_in));
    }
}

void writeListing(output::OutputFile& out, const LoadSettlementPass& pass, input::UnitSystem units,
                  bool firstLength) {
    out.line(blanks(5) + "NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND " + "AND CLAY LAYERS ONLY.");
    out.emptyLines(2);
    // This early exit leaves only the note and two blank lines, with no closing "1".
    if (pass.rangeError || pass.shaft.sideCurves.empty())
        return;
    writeCurves(out, pass, units);
    // Only the first length of the run lists the Q-w curve.
    if (firstLength)
        writeQwListing(out, outputTipCurve(pass.shaft.tipCurve, units), units);
    const ListingLabels labels = listingLabels(units);
    for (const ShaftSolution& solution : pass.solutions)
        writeSolution(out, solution, labels);
    out.line("1");
}

} // namespace

void writeWorkingListing(const LoadSettlementPass& pass, input::UnitSystem units,
                         bool firstLength) {
    output::OutputFile out(kWorkingListingFile);
    writeListing(out, pass, units, firstLength);
    out.close();
}

} // namespace qarvo::report
