// The curve of a test attached to a project, to draw beside the project's
// computed load-settlement curves ("Axial Load vs Settlement" and its
// bounds, in the graph window, the images, the workbook and the report):
// every point of a static test, unloading too, or the equivalent top-down
// curve of a bidirectional one, with what the test's file leaves out taken
// from the project's shaft, in the units of those curves (tons and inches
// in an English project, kN and metres in an SI one).
#pragma once

#include "input/project.h"
#include "load_test.h"

#include <string>
#include <vector>

namespace qarvo::loadtest {

struct ProjectCurve {
    std::string name;               // the test's
    Curve points;                   // empty when there is no curve
    std::string error;              // why there is none
    std::vector<std::string> notes; // the values taken from the project, where the curve stops
};

ProjectCurve projectCurve(const LoadTest& test, const input::Project& project);

} // namespace qarvo::loadtest
