#include "input/estimated_parameters.h"

#include "input/soil_type.h"

#include <algorithm>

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

} // namespace qarvo::input
