// The equivalent top-down curve of a bidirectional test: the load-movement
// curve of the shaft's top that the two measured curves stand for, by
// Osterberg's construction (Osterberg 1989) with the elastic correction of
// the part above the cell.
//
// At every movement s of either measured curve (upward or downward, their
// loading branches) up to the end of the shorter one, both cell loads are
// read by linear interpolation, and
//
//   Q_top(s) = max(Q_up(s) - W', 0) + Q_down(s)
//   w_top(s) = s + L_up (Q_top(s) + Q_down(s)) / (2 A E)
//
// with W' the effective weight of the shaft above the cell, L_up its length
// (the cell depth), A = pi D^2 / 4 from the width and E the modulus: the
// part above the cell shortens under a load that falls linearly from
// Q_top at the top to Q_down at the cell. A curve's "end" is the greatest
// movement of its loading branch; movements beyond the shorter one are not
// extrapolated, and the curve says where it stops.
//
// Deviation: the side resistance above the cell, Q_up - W', is taken as no
// less than zero. Without that, the points below the load that lifts the
// weight above the cell (the first one, at zero load, always) would give
// the top a negative load.
#pragma once

#include "load_test.h"

#include <optional>
#include <string>
#include <vector>

namespace qarvo::loadtest {

// The shaft of a bidirectional test in the units of its points.
struct BidirectionalShaft {
    double cellDepth = 0.0;       // L_up, in the movement unit
    double axialRigidity = 0.0;   // A E, in the load unit
    double weightAboveCell = 0.0; // W', in the load unit
};

enum class MeasuredCurve { Upward, Downward };

struct EquivalentCurve {
    Curve points;                                  // top load and top movement, in the test's units
    double endMovement = 0.0;                      // s of the last point
    MeasuredCurve shorter = MeasuredCurve::Upward; // the measured curve that ends there
};

EquivalentCurve equivalentCurve(const Curve& upward, const Curve& downward,
                                const BidirectionalShaft& shaft);

// "stops at a movement of 1.2 in, where the upward curve ends; ..." for the
// user.
std::string stopText(const EquivalentCurve& curve, const std::string& movementUnit);

struct EquivalentCurveResult {
    std::optional<EquivalentCurve> curve; // none when a value it needs is missing
    std::string missing;                  // what is missing, as a sentence
    std::vector<std::string> notes;       // what was assumed
};

// The equivalent curve of a bidirectional test from its header values: it
// needs the width, the cell depth and the modulus; a missing weight above
// the cell is taken as zero, with a note.
EquivalentCurveResult equivalentCurve(const LoadTest& test);

} // namespace qarvo::loadtest
