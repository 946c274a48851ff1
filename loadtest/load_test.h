// A measured load test of a drilled shaft: its header values and its
// points, in the units of the file it came from.
//
// A static test loads the shaft at its top: each point is a load and the
// movement of the top. A bidirectional test loads it with a jack (the cell)
// inside the shaft: each point is the load on the cell and the movements of
// the part above the cell (upward) and of the part below it (downward).
// Movements are magnitudes, positive in the direction of loading.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::loadtest {

enum class TestKind { Static, Bidirectional };

// "static" or "bidirectional", as the files write it.
std::string_view kindName(TestKind kind);

// A value with the unit it was given in (a symbol of measured_units.h).
struct Quantity {
    double value = 0.0;
    std::string unit;
    bool operator==(const Quantity&) const = default;
};

struct MeasuredPoint {
    double load = 0.0;
    double movement = 0.0; // the top (static), the part above the cell (bidirectional)
    double downward = 0.0; // the part below the cell (bidirectional); 0 in a static test
    bool operator==(const MeasuredPoint&) const = default;
};

struct LoadTest {
    // One line each, without blanks at either end, as a header line gives them.
    std::string name;   // empty when the file names none
    std::string source; // where the points came from (a file name), or empty
    TestKind kind = TestKind::Static;
    std::string loadUnit;     // of every load of the points
    std::string movementUnit; // of every movement of the points
    // Each is none when the file does not give it; a test attached to a
    // project takes the missing ones from its shaft (project_defaults.h).
    std::optional<Quantity> width;           // the shaft's diameter D
    std::optional<Quantity> stiffness;       // AE/L of the shaft
    std::optional<Quantity> cellDepth;       // bidirectional: the cell below the shaft's top
    std::optional<Quantity> modulus;         // bidirectional: E of the shaft
    std::optional<Quantity> weightAboveCell; // bidirectional: effective weight W' above the cell
    std::vector<MeasuredPoint> points;       // in the order measured; the first at zero load
    bool operator==(const LoadTest&) const = default;
};

// One point of a load-movement curve.
struct CurvePoint {
    double load = 0.0;
    double movement = 0.0;
    bool operator==(const CurvePoint&) const = default;
};

using Curve = std::vector<CurvePoint>;

// The number of points of the loading branch: those up to and including
// the first point of greatest load. Later points (unloading, reloading) do
// not count in the interpretation.
std::size_t loadingBranchSize(const Curve& curve);

// The load and top movement of every point of a static test; the load and
// upward or downward movement of every point of a bidirectional test.
Curve topCurve(const LoadTest& test);
Curve upwardCurve(const LoadTest& test);
Curve downwardCurve(const LoadTest& test);

} // namespace qarvo::loadtest
