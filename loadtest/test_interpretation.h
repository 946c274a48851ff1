// A measured test taken as a whole: the curve of its top (the measured
// points of a static test, the equivalent top-down curve of a bidirectional
// one), its interpretation by every criterion, and the curve in the units
// of the project's computed load-settlement curves for drawing it beside
// them.
#pragma once

#include "equivalent_curve.h"
#include "input/project_input.h"
#include "interpretation.h"
#include "load_test.h"

#include <optional>
#include <string>
#include <vector>

namespace qarvo::loadtest {

struct TopDownCurve {
    Curve points; // in the test's units; empty when it cannot be formed
    std::optional<EquivalentCurve> equivalent; // a bidirectional test's, with where it stops
    std::string error;                         // why there is no curve
    std::vector<std::string> notes;            // what was assumed, where it stops
};

// Every point of a static test (its unloading too); the equivalent curve
// of a bidirectional test.
TopDownCurve topDownCurve(const LoadTest& test);

struct TestInterpretation {
    TopDownCurve curve;
    std::optional<Interpretation> interpretation; // none when there is no curve
};

// The criteria on the test's top-down curve, with the width and stiffness
// of its header in the curve's units; `fitFromLoad` in the test's load
// unit (none: half the greatest load).
TestInterpretation interpretTest(const LoadTest& test,
                                 std::optional<double> fitFromLoad = std::nullopt);

// A curve of the test's units in those of the project's load-settlement
// curves: tons and inches (English) or kN and metres (SI).
Curve inProjectUnits(const Curve& curve, const std::string& loadUnit,
                     const std::string& movementUnit, input::UnitSystem units);

} // namespace qarvo::loadtest
