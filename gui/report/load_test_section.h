// The calculation report's section on the load tests kept beside the
// project: each test with its kind and source, what it took from the
// project's shaft, and its capacity by every criterion. The tests' curves
// are on the load-settlement graphs of the results.
#pragma once

#include "api/analysis.h"

#include <QString>

// The section as HTML; empty when the project has no tests.
QString LoadTestSection(const QString& projectFile, const qarvo::api::Project& project);
