/*
 * Fits a straight line by ordinary least squares using sums centred on the means: slope = Sxy/Sxx,
 * the intercept puts the line through the mean point, and r² = 1 − SSres/SStot. For x = {1,2,3}
 * and y = {2,4,6}: Sxx = 2 and Sxy = 4, so the slope is 2, the intercept is 0 and r² is 1.
 */
#include "line_fit.h"

#include <numeric>

namespace qarvo::loadtest {

std::optional<LineFit> leastSquaresLine(const std::vector<double>& x,
                                        const std::vector<double>& y) {
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n)
        return std::nullopt;
    const double meanX = std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(n);
    const double meanY = std::accumulate(y.begin(), y.end(), 0.0) / static_cast<double>(n);
    double sxx = 0.0;
    double sxy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - meanX) * (x[i] - meanX);
        sxy += (x[i] - meanX) * (y[i] - meanY);
    }
    // Written as a negation so that a NaN Sxx is refused along with zero.
    if (!(sxx > 0.0))
        return std::nullopt;
    LineFit fit;
    fit.slope = sxy / sxx;
    fit.intercept = meanY - fit.slope * meanX;
    double residual = 0.0;
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = y[i] - (fit.slope * x[i] + fit.intercept);
        residual += e * e;
        total += (y[i] - meanY) * (y[i] - meanY);
    }
    // When every y is equal, SStot is 0 and r2 stays empty instead of dividing by zero.
    if (total > 0.0)
        fit.r2 = 1.0 - residual / total;
    return fit;
}

} // namespace qarvo::loadtest
