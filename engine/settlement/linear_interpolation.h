// Straight-line interpolation (and extrapolation) through two points, shared
// by the curve lookups, the strength profile and the stiffness table.
#pragma once

namespace qarvo::settlement {

// The value at x on the line through (x0, y0) and (x1, y1); y0 when the two
// points share their abscissa, so a degenerate interval never divides by 0.
constexpr double linear(double x0, double y0, double x1, double y1, double x) {
    if (x1 == x0)
        return y0;
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

} // namespace qarvo::settlement
