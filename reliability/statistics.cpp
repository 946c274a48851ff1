/*
 * Computes the summary figures of a campaign. describe gives the mean, the sample standard
 * deviation, the coefficient of variation and the interpolated 5, 50 and 95 % values of one
 * output. estimateFailure counts the realisations below a load and derives pf, its Wilson interval
 * and two reliability indices. Every sum runs over the values in the order given, so equal inputs
 * give equal figures to the last bit.
 */
#include "statistics.h"

#include "distribution.h"

#include <algorithm>
#include <cmath>

namespace qarvo::reliability {

namespace {

// The standard normal quantile at 0.975, used for both ends of the 95 % interval.
constexpr double kZ95 = 1.959963984540054; // two-sided 95 %

struct MeanAndSd {
    double mean = 0.0;
    double sd = 0.0;
};

MeanAndSd meanAndSd(const std::vector<double>& values) {
    MeanAndSd m;
    if (values.empty())
        return m;
    // Summed as deviations from the first value: equal values give their
    // value as the mean exactly, and a spread of exactly 0.
    double sum = 0.0;
    for (double v : values)
        sum += v - values.front();
    // For the values 3, 3, 3 every deviation is 0, so the mean is 3 exactly and the spread below
    // is exactly 0.
    m.mean = values.front() + sum / static_cast<double>(values.size());
    if (values.size() < 2)
        return m;
    double squares = 0.0;
    for (double v : values)
        squares += (v - m.mean) * (v - m.mean);
    // Divides by n - 1, the sample standard deviation; a single value keeps an sd of 0.
    m.sd = std::sqrt(squares / static_cast<double>(values.size() - 1));
    return m;
}

} // namespace

double quantileOfSorted(const std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0.0;
    // For 5 values and p = 0.95, h = 3.8, so the result is sorted[3] + 0.8 (sorted[4] -
    // sorted[3]).
    const double h = static_cast<double>(sorted.size() - 1) * p;
    const auto below = static_cast<std::size_t>(std::floor(h));
    // At p = 1, below is already the last index, so above is clamped to stay in range.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (h - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

OutputStatistics describe(std::string name, const std::vector<double>& values) {
    OutputStatistics s;
    s.name = std::move(name);
    s.count = values.size();
    const MeanAndSd m = meanAndSd(values);
    s.mean = m.mean;
    s.sd = m.sd;
    s.cov = m.mean != 0.0 ? m.sd / std::fabs(m.mean) : 0.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    s.p05 = quantileOfSorted(sorted, 0.05);
    s.p50 = quantileOfSorted(sorted, 0.50);
    s.p95 = quantileOfSorted(sorted, 0.95);
    return s;
}

// k = 0 and k = n pin the ends to exactly 0 and 1, and n = 0 gives the whole range; 0 failures in
// 10 give 0 to about 0.278.
std::pair<double, double> wilsonInterval(std::size_t k, std::size_t n) {
    if (n == 0)
        return {0.0, 1.0};
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2.0 * nn)) / (1.0 + z2 / nn);
    const double half = kZ95 / (1.0 + z2 / nn) * std::sqrt(p * (1.0 - p) / nn + z2 / (4.0 * nn * nn));
    return {k == 0 ? 0.0 : std::max(0.0, centre - half), k == n ? 1.0 : std::min(1.0, centre + half)};
}

FailureEstimate estimateFailure(const std::vector<std::optional<double>>& capacities, double load) {
    FailureEstimate f;
    f.load = load;
    f.realisations = capacities.size();
    std::vector<double> logs;
    bool allPositive = true;
    // A missing QU counts as a failure and also turns off the lognormal index; a QU exactly equal
    // to the load is not a failure.
    for (const std::optional<double>& qu : capacities) {
        if (!qu || *qu < load)
            ++f.failures;
        if (qu && *qu > 0.0)
            logs.push_back(std::log(*qu));
        else
            allPositive = false;
    }
    if (f.realisations == 0)
        return f;
    f.pf = static_cast<double>(f.failures) / static_cast<double>(f.realisations);
    f.interval = wilsonInterval(f.failures, f.realisations);
    // The direct index exists only when pf lies strictly between 0 and 1, where the normal
    // quantile is finite.
    if (f.failures > 0 && f.failures < f.realisations)
        f.beta = -normalQuantile(f.pf);
    const MeanAndSd ln = meanAndSd(logs);
    // The lognormal index needs every QU positive, a positive load and some spread in ln QU.
    if (allPositive && load > 0.0 && ln.sd > 0.0)
        f.betaLognormal = (ln.mean - std::log(load)) / ln.sd;
    return f;
}

} // namespace qarvo::reliability
