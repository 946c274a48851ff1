// Statistics of a campaign's outputs: mean, standard deviation, coefficient
// of variation and the 5, 50 and 95 % values of each; the probability of
// failure at a load with its 95 % confidence interval (Wilson score) and the
// reliability index, directly and from a lognormal fit of the capacity.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qarvo::reliability {

struct OutputStatistics {
    std::string name;
    std::size_t count = 0; // realisations that gave a value
    double mean = 0.0;
    double sd = 0.0;  // sample standard deviation (n - 1)
    double cov = 0.0; // sd / mean; 0 when the mean is 0
    double p05 = 0.0;
    double p50 = 0.0;
    double p95 = 0.0;
};

// The statistics of `values` in the order given (the order fixes the sums,
// so that equal inputs give equal figures to the last bit).
OutputStatistics describe(std::string name, const std::vector<double>& values);

// The value below which a fraction p of the sorted values lies, by linear
// interpolation between order statistics (h = (n - 1) p).
double quantileOfSorted(const std::vector<double>& sorted, double p);

// The 95 % Wilson score interval of a proportion of k in n.
std::pair<double, double> wilsonInterval(std::size_t k, std::size_t n);

struct FailureEstimate {
    double load = 0.0;
    std::size_t realisations = 0;
    std::size_t failures = 0; // QU below the load, or no QU at all
    double pf = 0.0;
    std::pair<double, double> interval;
    std::optional<double> beta;          // -Φ⁻¹(pf); none when pf is 0 or 1
    std::optional<double> betaLognormal; // (mean ln QU - ln load) / sd ln QU; none without spread
};

// A realisation without a capacity (no length carries the design load)
// counts as a failure.
FailureEstimate estimateFailure(const std::vector<std::optional<double>>& capacities, double load);

} // namespace qarvo::reliability
