// Friction angle of sand from the standard penetration test blow count and
// the effective overburden, read from the chart of Gibbs and Holtz (1957) as
// three curves at overburden pressures of 0, 20 and 40 psi, with the rules
// the engine has always used between and beyond the curves.
//
// Deviation: a negative blow count or a negative effective stress (possible
// only with unit weights below that of water) is taken as zero; the rules
// would otherwise give angles above the zero-overburden curve.
#pragma once

namespace qarvo::input {

// φ (degrees) from the blow count N and the effective vertical stress σ'v.
double frictionAngleFromBlowCount_deg(double N, double sigmaV_psf);

} // namespace qarvo::input
