// qarvo loadtest calibrate once the test is read from the project's load
// test file: the project read, the test's curve in the project's units
// (what its file leaves out taken from the shaft), its first case
// calibrated against the curve's loading branch, and the factors, misfits,
// points used and calibrated curve printed as a plain table or as JSON.
#pragma once

#include "calibration.h"
#include "load_test.h"

#include <QString>

// Prints to standard output; a project that cannot be read, a test without
// a curve or a calibration that cannot be made is one line on standard
// error naming the project. Returns the exit status, 0 on success.
int CalibrateAgainstLoadTest(const QString& projectPath, const qarvo::loadtest::LoadTest& test, bool json);
