// The body of qarvo loadtest calibrate once the test is read from the
// project's sidecar: the project read, its first case calibrated against
// the test's loading branch, and the factors, misfits, points used and
// calibrated curve printed as a plain table or as JSON.
#pragma once

#include "calibration.h"

#include <QString>

#include <vector>

// `loadingBranch` holds the test's points up to and including its first
// point of greatest load, in the project's curve units (tons and in, or kN
// and m: qarvo::loadtest::curveUnits). Prints to standard output; a project
// that cannot be read or a calibration that cannot be made is one line on
// standard error naming the project. Returns the exit status, 0 on success.
int CalibrateAgainstLoadTest(const QString& projectPath, const QString& testName,
                             const std::vector<qarvo::loadtest::CurvePoint>& loadingBranch,
                             bool json);
