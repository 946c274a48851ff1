/*
 * Forms a test's top-down curve and passes it to interpret, with the header's width and stiffness
 * converted into the curve's own units. A static test's curve is its measured points; a
 * bidirectional test's comes from equivalentCurve and may be missing, leaving an error.
 * inProjectUnits rescales any curve with one factor for loads and one for movements.
 */
#include "test_interpretation.h"

#include "measured_units.h"

namespace qarvo::loadtest {

TopDownCurve topDownCurve(const LoadTest& test) {
    TopDownCurve curve;
    if (test.kind == TestKind::Static) {
        curve.points = topCurve(test);
        return curve;
    }
    EquivalentCurveResult equivalent = equivalentCurve(test);
    // The notes are moved out before the curve is checked, so a caller still sees what was assumed
    // even when the curve cannot be formed.
    curve.notes = std::move(equivalent.notes);
    if (!equivalent.curve) {
        curve.error = std::move(equivalent.missing);
        return curve;
    }
    curve.points = equivalent.curve->points;
    curve.equivalent = std::move(equivalent.curve);
    return curve;
}

TestInterpretation interpretTest(const LoadTest& test, std::optional<double> fitFromLoad) {
    TestInterpretation result{topDownCurve(test), std::nullopt};
    if (result.curve.points.empty())
        return result;
    InterpretationInput input;
    input.curve = result.curve.points;
    input.loadUnit = test.loadUnit;
    input.movementUnit = test.movementUnit;
    if (test.width)
        input.width = converted(test.width->value, test.width->unit, test.movementUnit);
    if (test.stiffness) {
        // The stiffness goes to kN/m, and then its kN go to the test's load unit, giving load per
        // metre. Multiplying by the metres in one movement unit gives load per movement unit:
        // 60000 kip/ft with kip and in becomes 5000 kip/in.
        const double perMetre = converted(
            converted(test.stiffness->value, test.stiffness->unit, "kN/m"), "kN", test.loadUnit);
        input.stiffness = perMetre * converted(1.0, test.movementUnit, "m");
    }
    input.fitFromLoad = fitFromLoad;
    result.interpretation = interpret(input);
    return result;
}

Curve inProjectUnits(const Curve& curve, const std::string& loadUnit,
                     const std::string& movementUnit, input::UnitSystem units) {
    const double loadFactor = converted(1.0, loadUnit, projectLoadUnit(units));
    const double movementFactor = converted(1.0, movementUnit, projectMovementUnit(units));
    Curve out;
    out.reserve(curve.size());
    for (const CurvePoint& point : curve)
        out.push_back({point.load * loadFactor, point.movement * movementFactor});
    return out;
}

} // namespace qarvo::loadtest
