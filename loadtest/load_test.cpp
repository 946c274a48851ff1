/*
 * Builds load–movement curves from a test's measured points, keeping their order, and counts the
 * points of the loading branch.
 */
#include "load_test.h"

#include <algorithm>

namespace qarvo::loadtest {

std::string_view kindName(TestKind kind) {
    return kind == TestKind::Bidirectional ? "bidirectional" : "static";
}

std::size_t loadingBranchSize(const Curve& curve) {
    const auto greatest =
        std::max_element(curve.begin(), curve.end(),
                         [](const CurvePoint& a, const CurvePoint& b) { return a.load < b.load; });
    // max_element returns the first of equal maxima, so ties go to the earliest point. Loads 0,
    // 100, 200, 150, 200 give index 2, hence 3 points. An empty curve gives 0.
    return greatest == curve.end() ? 0 : static_cast<std::size_t>(greatest - curve.begin()) + 1;
}

namespace {

template <typename Movement> Curve curveOf(const LoadTest& test, Movement movement) {
    Curve curve;
    curve.reserve(test.points.size());
    for (const MeasuredPoint& point : test.points)
        curve.push_back({point.load, movement(point)});
    return curve;
}

} // namespace

Curve topCurve(const LoadTest& test) {
    return curveOf(test, [](const MeasuredPoint& p) { return p.movement; });
}

Curve upwardCurve(const LoadTest& test) {
    // The movement field holds the upward movement in a bidirectional test, so the upward curve is
    // the top curve.
    return topCurve(test);
}

Curve downwardCurve(const LoadTest& test) {
    return curveOf(test, [](const MeasuredPoint& p) { return p.downward; });
}

} // namespace qarvo::loadtest
