// The least-squares straight line y = slope x + intercept through points,
// with its coefficient of determination.
#pragma once

#include <optional>
#include <vector>

namespace qarvo::loadtest {

struct LineFit {
    double slope = 0.0;
    double intercept = 0.0;
    std::optional<double> r2; // 1 - SSres / SStot; none when every y is the same
};

// None for fewer than two points or points that all share one x.
std::optional<LineFit> leastSquaresLine(const std::vector<double>& x, const std::vector<double>& y);

} // namespace qarvo::loadtest
