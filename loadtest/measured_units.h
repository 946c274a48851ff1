// The units a measured load test may be given in, and conversions between
// them. A test keeps its values in the units of its file; these functions
// bring them together for the interpretation (one load unit and one
// movement unit) and into the units of the project's computed
// load-settlement curves (tons and inches in an English project, kN and
// metres in an SI one) for drawing them side by side.
//
// The factors are the exact definitions (1 lbf = 4.4482216152605 N, 1 in =
// 25.4 mm, 1 tonne-force = 9.80665 kN), not the engine's rounded ones
// (input/unit_factors.h): a measurement has no report of the engine's to
// reproduce.
#pragma once

#include "input/project_input.h"

#include <string>
#include <string_view>

namespace qarvo::loadtest {

// What a unit measures. Each has a base unit the factors lead to: kN, m,
// kN/m and kPa.
enum class Dimension { Load, Length, Stiffness, Modulus };

struct MeasuredUnit {
    std::string_view symbol;        // as the program writes it
    std::string_view otherSpelling; // also read ("kips", "tons"), or empty
    Dimension dimension;
    double inBase; // one unit in the base unit of its dimension
};

// The unit of that dimension written `text` (either spelling, in capitals
// or not); null for none.
const MeasuredUnit* findUnit(std::string_view text, Dimension dimension);

// "kN, MN, kip, ton, tonne": the symbols of a dimension, for messages.
std::string unitSymbols(Dimension dimension);

// A value in unit `from` expressed in unit `to` of the same dimension.
// Throws std::invalid_argument for a symbol that is not a unit of the
// program's or units of two dimensions.
double converted(double value, std::string_view from, std::string_view to);

// True for mm, cm and m: lengths of the metric system.
bool isMetric(std::string_view lengthUnit);

// The units of the project's load-settlement curves ("Axial Load vs
// Settlement" and its bounds): load in tons (short tons) or kN, movement in
// inches or metres.
std::string_view projectLoadUnit(input::UnitSystem units);
std::string_view projectMovementUnit(input::UnitSystem units);

} // namespace qarvo::loadtest
