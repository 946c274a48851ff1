/*
 * Closed-form estimates of clay, shale and granular parameters, each one formula bounded by a
 * limit or a clamp; the gravel rules convert the depth to metres first.
 */
#include "input/estimated_parameters.h"

#include "input/soil_type.h"
#include "input/unit_factors.h"

#include <algorithm>
#include <cmath>

namespace qarvo::input {

double estimatedAlpha(double cu_psf) {
    const double ratio = cu_psf / kAtmosphericPressure_psf;
    if (ratio <= 1.5)
        return 0.55;
    if (ratio < kClayCriteriaLimit)
        return 0.55 - 0.1 * (ratio - 1.5);
    return 0.4;
}

double estimatedNc(double z_ft, double D_ft, int type) {
    return std::min(6.0 * (1.0 + 0.2 * z_ft / D_ft), maximumNc(type));
}

double maximumNc(int type) {
    return type == kShale ? 7.0 : 9.0;
}

// Example: z = 25 ft gives 1.5 − 0.135 × 5 = 0.825, and N = 9 scales it by 0.6 to 0.495; a blow
// count of 0, or of 15 and up, leaves it unscaled.
double sandBetaEstimate(double z_ft, double N) {
    double beta = 1.5 - 0.135 * std::sqrt(z_ft);
    if (N > 0.0 && N < 15.0)
        beta *= N / 15.0;
    return std::clamp(beta, 0.25, 1.2);
}

double gravellySandBetaEstimate(double z_ft) {
    return std::clamp(2.0 - 0.15 * std::pow(z_ft * units::kMetresPerFoot, 0.75), 0.25, 1.8);
}

double gravelBetaEstimate(double z_ft) {
    return std::clamp(3.4 * std::exp(-0.085 * z_ft * units::kMetresPerFoot), 0.25, 3.0);
}

} // namespace qarvo::input
