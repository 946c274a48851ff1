// Clay parameters estimated where the user left them zero, after O'Neill
// and Reese (1999), "Drilled Shafts: Construction Procedures and Design
// Methods" (FHWA-IF-99-025):
// - the adhesion factor alpha of clay by cu/pa;
// - the end-bearing factor Nc = 6 (1 + 0.2 z/D), at most 9.
// Deviations: alpha is 0.4 from cu/pa = 2.5 up (the published rule ends at
// 2.5, where the material is to be designed as an intermediate geomaterial
// and the engine warns so); Nc of shale is limited to 7.
#pragma once

namespace qarvo::input {

inline constexpr double kAtmosphericPressure_psf = 2116.8; // pa
// cu / pa from which clay criteria no longer apply: alpha is 0.4 and the
// material is better designed as an intermediate geomaterial.
inline constexpr double kClayCriteriaLimit = 2.5;

// Clay and shale: alpha from the undrained shear strength cu (psf).
double estimatedAlpha(double cu_psf);

// Clay (type 2) or shale (type 3): Nc at depth z (ft) below a shaft of
// diameter D (ft, positive), and the limit it grows to.
double estimatedNc(double z_ft, double D_ft, int type);
double maximumNc(int type);

// β of sand, gravelly sand and gravel estimated from the depth z of the
// point (and the blow count N of sand), for a layer whose β was left zero.
double sandBetaEstimate(double z_ft, double N);
double gravellySandBetaEstimate(double z_ft);
double gravelBetaEstimate(double z_ft);

} // namespace qarvo::input
