/*
 * Fills in what the test's file leaves out from the project, builds the top-down curve from the
 * completed test, and converts that curve into the project's units.
 */
#include "project_curve.h"

#include "project_defaults.h"
#include "test_interpretation.h"

namespace qarvo::loadtest {

ProjectCurve projectCurve(const LoadTest& test, const input::Project& project) {
    CompletedTest completed = completedFromProject(test, project);
    TopDownCurve curve = topDownCurve(completed.test);
    // The completion notes come first, followed by the curve's own notes.
    ProjectCurve result{test.name, {}, std::move(curve.error), std::move(completed.notes)};
    result.notes.insert(result.notes.end(), curve.notes.begin(), curve.notes.end());
    // With no points, the curve stays empty and `error` says why.
    if (!curve.points.empty())
        result.points =
            inProjectUnits(curve.points, test.loadUnit, test.movementUnit, project.units);
    return result;
}

} // namespace qarvo::loadtest
