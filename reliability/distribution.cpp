/*
 * Implements the normal, lognormal and uniform factor distributions around a mean factor of 1,
 * with their distribution functions and quantiles. The standard normal quantile comes from a
 * rational approximation refined by one Halley step. Truncation rescales probability: quantile()
 * maps u onto the interval between the distribution function's values at the two bounds and
 * inverts there, so every u lands on a kept factor.
 */
#include "distribution.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace qarvo::reliability {

// Lower-cases byte by byte, then compares with each kind's name from distributionName, so parsing
// and naming share the same strings.
bool parseDistributionKind(std::string_view name, DistributionKind& kind) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (DistributionKind k : {DistributionKind::Normal, DistributionKind::Lognormal, DistributionKind::Uniform})
        if (lower == distributionName(k)) {
            kind = k;
            return true;
        }
    return false;
}

const char* distributionName(DistributionKind kind) {
    switch (kind) {
    case DistributionKind::Normal: return "normal";
    case DistributionKind::Lognormal: return "lognormal";
    case DistributionKind::Uniform: return "uniform";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

double normalCdf(double z) {
    // The normal distribution function written through erfc: z = 0 gives 0.5 erfc(0) = 0.5.
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

namespace {

// Rational approximation of the normal quantile (Acklam), relative error
// below 1.2e-9, refined below by one Halley step on erfc.
double roughNormalQuantile(double p) {
    static constexpr std::array a = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                     1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr std::array b = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                     6.680131188771972e+01,  -1.328068155288572e+01};
    static constexpr std::array c = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                     -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr std::array d = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                     3.754408661907416e+00};
    constexpr double low = 0.02425;
    // Below 0.02425 or above 1 - 0.02425 the tail formula in q = sqrt(-2 ln p) applies; the upper
    // tail uses 1 - p and flips the sign by symmetry.
    if (p < low || p > 1.0 - low) {
        const double q = std::sqrt(-2.0 * std::log(p < low ? p : 1.0 - p));
        const double x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
                         ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
        return p < low ? x : -x;
    }
    // Central region: a rational function of r = (p - 0.5)^2, multiplied by q.
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

} // namespace

double normalQuantile(double p) {
    // The end points map to infinities before log or the Halley step could see them.
    if (p <= 0.0)
        return -INFINITY;
    if (p >= 1.0)
        return INFINITY;
    const double x = roughNormalQuantile(p);
    // e is the error in probability and u = e / φ(x), since 1/φ(x) = sqrt(2π) exp(x²/2); x - u /
    // (1 + x u / 2) is the Halley correction of the rough value.
    const double e = normalCdf(x) - p;
    const double u = e * std::sqrt(2.0 * std::numbers::pi) * std::exp(x * x / 2.0);
    return x - u / (1.0 + x * u / 2.0);
}

FactorDistribution::FactorDistribution(DistributionKind kind, double cov, double lowest, double highest)
    : kind_(kind), cov_(cov), lowest_(lowest), highest_(highest) {
    // sigma² = ln(1 + cov²) and mu = -sigma²/2 make the mean factor exp(mu + sigma²/2) = 1 with
    // COV cov; cov 0.3 gives sigma ≈ 0.2936 and mu ≈ -0.0431.
    if (kind == DistributionKind::Lognormal) {
        sigmaLn_ = std::sqrt(std::log1p(cov * cov));
        muLn_ = -sigmaLn_ * sigmaLn_ / 2.0;
    }
}

double FactorDistribution::cdf(double factor) const {
    // A zero COV is a point mass at 1, handled as a step so that nothing divides by cov.
    if (cov_ == 0.0)
        return factor < 1.0 ? 0.0 : 1.0;
    switch (kind_) {
    case DistributionKind::Normal: return normalCdf((factor - 1.0) / cov_);
    case DistributionKind::Lognormal:
        // Factors at or below 0 have probability 0 under the lognormal, and log is never taken of
        // them.
        return factor <= 0.0 ? 0.0 : normalCdf((std::log(factor) - muLn_) / sigmaLn_);
    // Uniform on [1 - cov, 1 + cov]: cov 0.2 and factor 1.1 give (1.1 - 0.8) / 0.4 = 0.75.
    case DistributionKind::Uniform: return std::clamp((factor - (1.0 - cov_)) / (2.0 * cov_), 0.0, 1.0);
    }
    return 0.0;
}

double FactorDistribution::untruncatedQuantile(double p) const {
    switch (kind_) {
    case DistributionKind::Normal: return 1.0 + cov_ * normalQuantile(p);
    case DistributionKind::Lognormal: return std::exp(muLn_ + sigmaLn_ * normalQuantile(p));
    case DistributionKind::Uniform: return 1.0 - cov_ + 2.0 * cov_ * p;
    }
    return 1.0;
}

double FactorDistribution::keptProbability() const {
    // Crossed bounds keep nothing.
    if (lowest_ > highest_)
        return 0.0;
    if (cov_ == 0.0)
        return lowest_ <= 1.0 && 1.0 <= highest_ ? 1.0 : 0.0;
    // Infinite bounds need no special case: the distribution functions reach 0 and 1 there.
    return cdf(highest_) - cdf(lowest_);
}

double FactorDistribution::quantile(double u) const {
    // A fixed factor is 1, moved to the nearer bound if the bounds exclude it.
    if (cov_ == 0.0)
        return std::clamp(1.0, lowest_, highest_);
    // Sums of strata may round to 0 or 1, whose quantiles are infinite.
    u = std::clamp(u, 0x1.0p-60, 1.0 - 0x1.0p-53);
    // u is rescaled onto [F(lowest), F(highest)]: normal cov 0.1 with lowest 0.9 (F ≈ 0.1587) and
    // no upper bound turns u = 0.5 into p ≈ 0.5793 and a factor ≈ 1.02.
    const double below = cdf(lowest_);
    const double p = below + u * (cdf(highest_) - below);
    // The clamp catches rounding that would land just outside the bounds.
    return std::clamp(untruncatedQuantile(p), lowest_, highest_);
}

} // namespace qarvo::reliability
