// The random factor by which a variable multiplies the project's value:
// its mean is 1 (the project's value is the mean), its spread the
// coefficient of variation, and it is truncated to the factors that keep the
// value within its bounds. Drawn by the inverse of the truncated
// distribution function, so that one uniform number in (0, 1) gives one
// factor and Latin hypercube strata map onto equal-probability intervals.
#pragma once

#include <string_view>

namespace qarvo::reliability {

enum class DistributionKind {
    Normal,    // factor 1 + cov z
    Lognormal, // ln factor normal, with the mean of the factor 1 and its COV cov
    Uniform,   // factor from 1 - cov to 1 + cov: cov is the half-width as a fraction
};

// The kind named `name` ("normal", "lognormal", "uniform", any case); false
// when there is none.
bool parseDistributionKind(std::string_view name, DistributionKind& kind);
const char* distributionName(DistributionKind kind);

// The standard normal distribution function and its inverse (p in (0, 1)).
double normalCdf(double z);
double normalQuantile(double p);

class FactorDistribution {
public:
    FactorDistribution() = default;
    // Truncated to [lowest, highest]; pass infinities for no bound.
    FactorDistribution(DistributionKind kind, double cov, double lowest, double highest);

    // The probability of a factor at most `factor`, before truncation.
    double cdf(double factor) const;
    // The factor whose truncated distribution function is `u`, u in (0, 1).
    double quantile(double u) const;
    // The probability the truncation keeps; 0 when the bounds leave none.
    double keptProbability() const;
    bool isFixed() const { return cov_ == 0.0; }

private:
    double untruncatedQuantile(double p) const;

    DistributionKind kind_ = DistributionKind::Normal;
    double cov_ = 0.0;
    double lowest_ = 1.0;
    double highest_ = 1.0;
    double sigmaLn_ = 0.0; // lognormal: standard deviation of ln factor
    double muLn_ = 0.0;    // lognormal: mean of ln factor, so that the mean factor is 1
};

} // namespace qarvo::reliability
