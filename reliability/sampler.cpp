/*
 * Draws the factors of each realisation by passing a uniform number through each variable's
 * quantile. For a Latin hypercube, the constructor first fixes, for each variable, a shuffled
 * assignment of strata to realisations. factors then moves its uniform into that realisation's
 * stratum, so the factors of one index depend only on the seed, the index and the distributions.
 */
#include "sampler.h"

#include "random_stream.h"

#include <numeric>
#include <utility>

namespace qarvo::reliability {

namespace {

// A random order of 0 .. n - 1 (Fisher-Yates) from the variable's own stream.
std::vector<std::uint32_t> strataOrder(std::size_t n, std::uint64_t seed, std::size_t variable) {
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    RandomStream stream(seed, StreamPurpose::Stratification, variable);
    for (std::size_t i = n; i > 1; --i)
        std::swap(order[i - 1], order[stream.below(i)]);
    return order;
}

} // namespace

Sampler::Sampler(std::vector<FactorDistribution> distributions, std::size_t realisations, std::uint64_t seed,
                 Sampling sampling)
    : distributions_(std::move(distributions)), realisations_(realisations), seed_(seed) {
    if (sampling == Sampling::LatinHypercube)
        for (std::size_t v = 0; v < distributions_.size(); ++v)
            strata_.push_back(strataOrder(realisations, seed, v));
}

std::vector<double> Sampler::factors(std::size_t index) const {
    RandomStream stream(seed_, StreamPurpose::Realisation, index);
    std::vector<double> result;
    result.reserve(distributions_.size());
    for (std::size_t v = 0; v < distributions_.size(); ++v) {
        double u = stream.uniform();
        if (!strata_.empty())
            u = (strata_[v][index] + u) / static_cast<double>(realisations_);
        result.push_back(distributions_[v].quantile(u));
    }
    return result;
}

} // namespace qarvo::reliability
