// The random factors of each realisation of a campaign: plain Monte Carlo,
// or a Latin hypercube in which every variable takes each of n
// equal-probability strata exactly once over the n realisations. The
// factors of realisation i come from its own stream (seed, i), and the
// strata order of each variable from a stream of the seed alone, so that any
// block of realisations can be computed on its own with the same factors.
#pragma once

#include "distribution.h"

#include <cstdint>
#include <vector>

namespace qarvo::reliability {

enum class Sampling { MonteCarlo, LatinHypercube };

class Sampler {
public:
    Sampler(std::vector<FactorDistribution> distributions, std::size_t realisations, std::uint64_t seed,
            Sampling sampling);

    // The factor of every variable for realisation `index` (0-based).
    std::vector<double> factors(std::size_t index) const;

    std::size_t realisations() const { return realisations_; }

private:
    std::vector<FactorDistribution> distributions_;
    std::size_t realisations_;
    std::uint64_t seed_;
    // Latin hypercube: the stratum of each variable (outer) in each realisation.
    std::vector<std::vector<std::uint32_t>> strata_;
};

} // namespace qarvo::reliability
