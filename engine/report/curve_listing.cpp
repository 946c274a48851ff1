/*
 * Formats t-z and Q-w curves in two styles: fixed-column listing lines for people to read, and
 * list-format data lines for the curve files. Only the data writers take the FiniteGuard; listing
 * values are written as given, in the units the caller already converted to.
 */
#include "report/curve_listing.h"

#include "format/fixed_format.h"

namespace qarvo::report {

using format::blanks;
using format::expField;
using format::fixedField;
using format::intField;
using format::listReal;

namespace {

// Both values pass the guard, so a non-finite one is written as 0 and counted.
std::string listPair(double first, double second, FiniteGuard& finite) {
    return listReal(finite(first)) + listReal(finite(second));
}

} // namespace

ListingLabels listingLabels(input::UnitSystem units) {
    // The SI labels are padded to three characters, like the US ones, so the unit columns line up
    // in either system.
    if (isSI(units))
        return {" M.", "KPA", " M.", "KN."};
    return {"FT.", "PSI", "IN.", "TON"};
}

void writeTzTableHeading(output::OutputFile& out, input::UnitSystem units) {
    const ListingLabels labels = listingLabels(units);
    out.emptyLines(2);
    out.line(blanks(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD " +
             "TRANSFER   PILE MOVEMENT");
    out.line(blanks(11) + "NO." + blanks(6) + "POINTS" + blanks(8) + labels.depth + blanks(14) +
             labels.stress + blanks(13) + labels.movement);
    out.line();
}

std::string tzCurveListingHeader(int id, double depth) {
    // The point count written here is the constant kCurvePoints, not the size of the curve's
    // vectors.
    return blanks(8) + intField(id, 5) + intField(kCurvePoints, 11) + expField(depth, 16, 4);
}

void writeTzCurveListing(output::OutputFile& out, const OutputTzCurve& curve) {
    out.line(tzCurveListingHeader(curve.id, curve.depth));
    // t and z are read at the same index, and the loop runs over the size of t.
    for (std::size_t i = 0; i < curve.t.size(); ++i)
        out.line(blanks(40) + expField(curve.t[i], 17, 4) + expField(curve.z[i], 16, 4));
}

void writeTzCurvePoints(output::OutputFile& out, const std::string& header,
                        const OutputTzCurve& curve, FiniteGuard& finite) {
    out.line(header);
    for (std::size_t i = 0; i < curve.t.size(); ++i)
        out.line(listPair(curve.t[i], curve.z[i], finite));
}

void writeTzCurveData(output::OutputFile& out, const OutputTzCurve& curve, FiniteGuard& finite) {
    // The curve id and point count are integers and go unguarded; the depth passes the guard and
    // is written as F10.2.
    writeTzCurvePoints(out,
                       intField(curve.id, 5) + intField(kCurvePoints, 5) +
                           fixedField(finite(curve.depth), 10, 2),
                       curve, finite);
}

void writeQwListing(output::OutputFile& out, const OutputTipCurve& curve, input::UnitSystem units) {
    out.line();
    out.line(blanks(8) + "TIP   LOAD" + blanks(8) + "TIP MOVEMENT");
    const ListingLabels labels = listingLabels(units);
    out.line(blanks(12) + labels.load + blanks(15) + labels.movement);
    out.line();
    // The unit line uses the load and movement labels, and each point line gives Q, then w.
    for (std::size_t i = 0; i < curve.Q.size(); ++i)
        out.line(expField(curve.Q[i], 18, 4) + expField(curve.w[i], 19, 4));
}

void writeQwCurveData(output::OutputFile& out, int diameterNumber, double diameter,
                      const OutputTipCurve& curve, FiniteGuard& finite) {
    // The diameter number is the caller's diameter index, written before the guarded diameter and
    // the point count.
    out.line(intField(diameterNumber, 5) + fixedField(finite(diameter), 10, 2) +
             intField(kCurvePoints, 5));
    for (std::size_t i = 0; i < curve.Q.size(); ++i)
        out.line(listPair(curve.Q[i], curve.w[i], finite));
}

void writeShaftSize(output::OutputFile& out, double diameter, double length,
                    input::UnitSystem units) {
    // Both lines share one unit suffix: two blanks, then M or FT.
    const std::string unit = blanks(2) + (isSI(units) ? "M" : "FT");
    out.line(blanks(8) + "SHAFT DIAMETER           =" + fixedField(diameter, 10, 4) + unit);
    out.line(blanks(8) + "SHAFT LENGTH             =" + fixedField(length, 10, 4) + unit);
}

} // namespace qarvo::report
