/*
 * Builds the equivalent top-down curve of a bidirectional test. The LoadTest overload checks the
 * header values and converts width, cell depth, modulus and weight above the cell into the test's
 * units. It then passes a BidirectionalShaft to the curve overload. That overload cuts both
 * measured curves to their loading branches and gathers their movements up to the shorter end. At
 * each movement it reads both cell loads by interpolation. stopText turns the end point into the
 * note that each computed result carries.
 */
#include "equivalent_curve.h"

#include "measured_units.h"
#include "number_text.h"
#include "settlement/linear_interpolation.h"

#include <algorithm>
#include <numbers>

namespace qarvo::loadtest {

namespace {

Curve loadingBranch(const Curve& curve) {
    // Keeps only the first loadingBranchSize points, so no later step sees the unloading part.
    return Curve(curve.begin(),
                 curve.begin() + static_cast<std::ptrdiff_t>(loadingBranchSize(curve)));
}

double greatestMovement(const Curve& branch) {
    // The maximum starts at 0, so a branch whose movements are all negative ends at 0.
    double greatest = 0.0;
    for (const CurvePoint& point : branch)
        greatest = std::max(greatest, point.movement);
    return greatest;
}

// The load where the branch first reaches movement s: interpolated between
// the point before and the first point at or beyond s; the first point's
// load below its movement.
double loadAt(const Curve& branch, double s) {
    if (s <= branch.front().movement)
        return branch.front().load;
    // Movements may go back and forth, so this finds the first point to reach s. The fallback
    // after the loop is not hit from equivalentCurve, because s never exceeds either branch's
    // greatest movement.
    for (std::size_t i = 1; i < branch.size(); ++i)
        if (branch[i].movement >= s)
            return settlement::linear(branch[i - 1].movement, branch[i - 1].load,
                                      branch[i].movement, branch[i].load, s);
    return branch.back().load;
}

} // namespace

EquivalentCurve equivalentCurve(const Curve& upward, const Curve& downward,
                                const BidirectionalShaft& shaft) {
    const Curve up = loadingBranch(upward);
    const Curve down = loadingBranch(downward);
    EquivalentCurve equivalent;
    // With either branch empty there is nothing to pair. The result then has no points,
    // endMovement 0 and shorter set to Upward.
    if (up.empty() || down.empty())
        return equivalent;
    const double upEnd = greatestMovement(up);
    const double downEnd = greatestMovement(down);
    // A tie names the upward curve.
    equivalent.shorter = upEnd <= downEnd ? MeasuredCurve::Upward : MeasuredCurve::Downward;
    equivalent.endMovement = std::min(upEnd, downEnd);
    // The grid is made of the measured movements of both branches, so every point within reach
    // appears. Negative movements and those past the shorter end are dropped, and sort plus unique
    // merges repeats: 0.1 in both branches gives a single point.
    std::vector<double> movements;
    for (const Curve* branch : {&up, &down})
        for (const CurvePoint& point : *branch)
            if (point.movement >= 0.0 && point.movement <= equivalent.endMovement)
                movements.push_back(point.movement);
    std::sort(movements.begin(), movements.end());
    movements.erase(std::unique(movements.begin(), movements.end()), movements.end());
    for (const double s : movements) {
        // The upward cell load first lifts the weight above the cell. Only the rest counts as side
        // resistance, and it is floored at 0.
        const double sideAbove = std::max(loadAt(up, s) - shaft.weightAboveCell, 0.0);
        const double below = loadAt(down, s);
        const double top = sideAbove + below;
        // The mean of the top load and the cell load, times cell depth over A E, is the shortening
        // of the part above the cell. For example, top 200, below 100, depth 400 and AE 1e6 give
        // 400 * 300 / 2e6 = 0.06.
        const double shortening = shaft.cellDepth * (top + below) / (2.0 * shaft.axialRigidity);
        equivalent.points.push_back({top, s + shortening});
    }
    return equivalent;
}

std::string stopText(const EquivalentCurve& curve, const std::string& movementUnit) {
    return "the equivalent curve stops at a movement of " + roundedNumber(curve.endMovement, 4) +
           " " + movementUnit + ", where the " +
           (curve.shorter == MeasuredCurve::Upward ? "upward" : "downward") +
           " curve ends; larger movements are not extrapolated";
}

EquivalentCurveResult equivalentCurve(const LoadTest& test) {
    EquivalentCurveResult result;
    std::vector<std::string> missing;
    if (!test.width)
        missing.push_back("the width");
    if (!test.cellDepth)
        missing.push_back("the cell depth");
    if (!test.modulus)
        missing.push_back("the modulus");
    // Joins the missing names with commas and a final "and". With the width and modulus missing it
    // reads "needs the width and the modulus of the shaft".
    if (!missing.empty()) {
        result.missing = "the equivalent top-down curve needs ";
        for (std::size_t i = 0; i < missing.size(); ++i)
            result.missing += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
        result.missing += " of the shaft";
        return result;
    }
    // Width and modulus go to metres and kPa, so A E comes out in kN before it is converted to the
    // test's load unit. The cell depth goes straight to the movement unit, because the shortening
    // is added to movements.
    const double width_m = converted(test.width->value, test.width->unit, "m");
    const double area_m2 = std::numbers::pi / 4.0 * width_m * width_m;
    const double rigidity_kN = area_m2 * converted(test.modulus->value, test.modulus->unit, "kPa");
    BidirectionalShaft shaft;
    shaft.cellDepth = converted(test.cellDepth->value, test.cellDepth->unit, test.movementUnit);
    shaft.axialRigidity = converted(rigidity_kN, "kN", test.loadUnit);
    if (test.weightAboveCell)
        shaft.weightAboveCell =
            converted(test.weightAboveCell->value, test.weightAboveCell->unit, test.loadUnit);
    else
        result.notes.push_back("no weight above the cell is given; it is taken as 0");
    result.curve = equivalentCurve(upwardCurve(test), downwardCurve(test), shaft);
    result.notes.push_back(stopText(*result.curve, test.movementUnit));
    return result;
}

} // namespace qarvo::loadtest
