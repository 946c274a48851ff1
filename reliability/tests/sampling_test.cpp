// The distributions of the factors, the random streams and the Latin
// hypercube strata.
#include "distribution.h"
#include "random_stream.h"
#include "sampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qarvo::reliability {
namespace {

// Infinite bounds passed as a distribution's truncation leave it untruncated, as every test below
// uses them.
constexpr double kNoBound = std::numeric_limits<double>::infinity();

TEST(NormalDistribution, QuantileInvertsTheDistributionFunctionToMachinePrecision) {
    EXPECT_NEAR(normalQuantile(0.975), 1.959963984540054, 1e-14);
    EXPECT_NEAR(normalQuantile(0.05), -1.6448536269514722, 1e-14);
    EXPECT_EQ(normalQuantile(0.5), 0.0);
    // The round trip is checked as a ratio to p, so a tail value such as 1e-12 must come back with
    // a relative error under 1e-12, not just a small absolute one.
    for (double p : {1e-12, 1e-6, 0.001, 0.02425, 0.3, 0.9, 0.999999})
        EXPECT_NEAR(normalCdf(normalQuantile(p)) / p, 1.0, 1e-12) << p;
}

TEST(FactorDistribution, QuantilesFollowEachKindAndStayWithinTheTruncation) {
    const FactorDistribution normal(DistributionKind::Normal, 0.2, -kNoBound, kNoBound);
    // With COV 0.2 the normal factor is 1 + 0.2 z, so at the probability of z = 1 it is 1.2.
    EXPECT_NEAR(normal.quantile(normalCdf(1.0)), 1.2, 1e-12);
    const FactorDistribution uniform(DistributionKind::Uniform, 0.1, -kNoBound, kNoBound);
    // The uniform COV is the half-width: factors span 0.9 .. 1.1, and a quarter of the way up is
    // 0.9 + 0.25 × 0.2 = 0.95.
    EXPECT_NEAR(uniform.quantile(0.25), 0.95, 1e-12);
    // Lognormal with mean 1 and COV 0.3: the median is exp(-σ²/2).
    const FactorDistribution lognormal(DistributionKind::Lognormal, 0.3, -kNoBound, kNoBound);
    EXPECT_NEAR(lognormal.quantile(0.5), std::exp(-std::log(1.09) / 2.0), 1e-12);
    // Truncated to [0.9, 1.05]: the same order of factors, squeezed in.
    const FactorDistribution truncated(DistributionKind::Normal, 0.2, 0.9, 1.05);
    // Starting below 0.9 lets the first comparison f > last pass for any factor in bounds; each
    // later step of u must then give a strictly larger factor.
    double last = 0.0;
    for (double u = 0.001; u < 1.0; u += 0.01) {
        const double f = truncated.quantile(u);
        EXPECT_TRUE(f >= 0.9 && f <= 1.05 && f > last) << u;
        last = f;
    }
    // Zero COV: the project's value itself.
    EXPECT_EQ(FactorDistribution(DistributionKind::Lognormal, 0.0, -kNoBound, kNoBound).quantile(0.99), 1.0);
}

TEST(RandomStream, IsFixedByItsKeyAndDiffersBetweenKeys) {
    RandomStream a(7, StreamPurpose::Realisation, 3);
    RandomStream b(7, StreamPurpose::Realisation, 3);
    RandomStream c(7, StreamPurpose::Realisation, 4);
    RandomStream d(8, StreamPurpose::Realisation, 3);
    const double first = a.uniform();
    EXPECT_EQ(first, b.uniform());
    // Changing only the third constructor argument, or only the first, must change the stream.
    EXPECT_NE(first, c.uniform());
    EXPECT_NE(first, d.uniform());
    // Draws of exactly 0 or 1 would sit at the ends where the normal quantile has no finite value,
    // so the next 1000 draws must lie strictly inside.
    for (int i = 0; i < 1000; ++i) {
        const double u = a.uniform();
        ASSERT_TRUE(u > 0.0 && u < 1.0);
    }
}

TEST(Sampler, MonteCarloFactorsHaveTheMeanAndCovOfTheDistribution) {
    const std::size_t n = 20000;
    const Sampler sampler({FactorDistribution(DistributionKind::Lognormal, 0.3, -kNoBound, kNoBound)}, n, 1,
                          Sampling::MonteCarlo);
    double sum = 0.0, squares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double f = sampler.factors(i)[0];
        sum += f;
        squares += f * f;
    }
    const double mean = sum / static_cast<double>(n);
    // Population standard deviation from the running sums: the mean of f² minus the squared mean.
    const double sd = std::sqrt(squares / static_cast<double>(n) - mean * mean);
    // Standard errors: 0.3 / sqrt(n) = 0.0021 for the mean, about 0.003 for the COV.
    EXPECT_NEAR(mean, 1.0, 0.0065);
    // Both tolerances are about three standard errors: 0.0065 ≈ 3 × 0.0021 for the mean and 0.01 ≈
    // 3 × 0.003 for the COV.
    EXPECT_NEAR(sd / mean, 0.3, 0.01);
}

TEST(Sampler, LatinHypercubePutsOneRealisationInEveryStratumOfEveryVariable) {
    const std::size_t n = 500;
    const FactorDistribution uniform(DistributionKind::Uniform, 0.5, -kNoBound, kNoBound); // factor 0.5 .. 1.5
    const Sampler sampler({uniform, uniform, uniform}, n, 42, Sampling::LatinHypercube);
    for (std::size_t v = 0; v < 3; ++v) {
        std::vector<int> hits(n, 0);
        // Factors span 0.5 .. 1.5, a width of 1, so (f − 0.5) × n is the stratum index: with n =
        // 500 a factor of 0.5013 falls in stratum 0 and 1.4991 in stratum 499.
        for (std::size_t i = 0; i < n; ++i)
            ++hits[static_cast<std::size_t>((sampler.factors(i)[v] - 0.5) * static_cast<double>(n))];
        // Every one of the n strata counted exactly once means n entries equal to 1; a stratum hit
        // twice would leave another at 0.
        EXPECT_EQ(std::count(hits.begin(), hits.end(), 1), static_cast<long>(n)) << v;
    }
    // The variables' orders differ.
    EXPECT_NE(sampler.factors(0)[0], sampler.factors(0)[1]);
}

} // namespace
} // namespace qarvo::reliability
