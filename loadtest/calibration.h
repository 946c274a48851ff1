// Calibration of a shaft's predicted load-settlement curve against a load
// test: the side and tip resistance factors of the trend load-transfer pass
// (settlement::ResistanceFactors, from 0.2 to 5) fitted so that the computed
// top load at each measured top movement matches the measured load in least
// squares.
//
// The computed load at a movement is read by linear interpolation on the
// trend curve through the origin and its fifteen points. A measured point
// counts when its movement is above zero and at most the case's largest
// assumed tip movement (5 % of the diameter): every trend curve reaches that
// far whatever the factors, because its top moves by the tip movement plus
// the shaft's shortening, so the same points are fitted at every step.
// Points beyond it are left out, not extrapolated, and counted; points at
// zero movement are met by every curve and tell nothing.
//
// The fit is GSL's nonlinear least squares (gsl_multifit_nlinear: trust
// region with Levenberg-Marquardt steps, Jacobian by central differences)
// over two unbounded variables u, each factor being exp(ln 5 * tanh u): the
// factors stay within their range and start at 1 (u = 0).
//
// Only the case's trend pass is computed again at each step, with the same
// functions the analysis runs: the case's capacity, which the factors do not
// change, comes once from the analysis of the project without settlement.
//
// Units are those of the load-settlement curves of the report and the
// graphs: loads in tons and movements in inches in an English project, kN
// and metres in an SI project.
#pragma once

#include "api/analysis.h"
#include "load_test.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace qarvo::loadtest {

// A load-settlement curve of the top of the shaft: loads in tons or kN,
// movements in inches or metres.
using LoadSettlementCurve = Curve;

// The unit names of a project's load-settlement curves, as the measured
// tests write them: "ton" and "in", or "kN" and "m".
struct CurveUnits {
    std::string load;
    std::string movement;
};
CurveUnits curveUnits(input::UnitSystem units);

struct CalibrationSettings {
    // The shaft case calibrated, by its number in the run (as the report
    // numbers them): 1, the first, is the smallest diameter at the proposed
    // depth, or at the length found for the design load.
    int caseNumber = 1;
};

struct CalibrationResult {
    int caseNumber = 1;
    CurveUnits units;
    double sideFactor = 1.0;
    double tipFactor = 1.0;
    // Root-mean-square of the computed minus the measured loads over the
    // points used: at factors 1 and at the fitted factors.
    double rmsBefore = 0.0;
    double rmsAfter = 0.0;
    int pointsUsed = 0;
    int pointsBeyondCurve = 0; // measured beyond `reach`, left out
    double reach = 0.0;        // the largest movement a point may have to count
    int analyses = 0;          // trend passes computed
    // False when the solver stopped at its limit of iterations or could not
    // go on; the factors are then the best it found.
    bool converged = true;
    LoadSettlementCurve predicted;  // the trend curve at factors 1, the origin first
    LoadSettlementCurve calibrated; // the same at the fitted factors
};

// A calibration that cannot be made: the sentence says why.
class CalibrationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fits the factors of the case to the points of a test's loading branch
// (up to and including its first point of greatest load), in the project's
// curve units. Throws CalibrationError when the project has no such case,
// the case has no trend curve (its tip in rock, a curve beyond the profile,
// no length carrying the design load), a point is not a finite number or
// has a movement below zero, or fewer than two points count.
CalibrationResult calibrate(const api::Project& project,
                            const std::vector<CurvePoint>& loadingBranch,
                            const CalibrationSettings& settings = {});

// The load on the curve at a movement, by linear interpolation on the first
// segment that reaches it; the last point's load beyond the curve's last
// movement.
double loadAtMovement(const LoadSettlementCurve& curve, double movement);

} // namespace qarvo::loadtest
