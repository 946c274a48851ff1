// A test attached to examples/sand-over-clay.kv8d takes what its file does
// not give from the project's shaft: 3 ft wide, Ec = 3600000 psi, 50 ft
// long, the water table at 10 ft.
#include "project_curve.h"
#include "project_defaults.h"
#include "test_file_reader.h"

#include "api/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qarvo::loadtest {
namespace {

input::Project sandOverClay() {
    return *api::readProjectFile(QARVO_EXAMPLES_DIR "/sand-over-clay.kv8d").project;
}

LoadTest bareTest(TestKind kind) {
    LoadTest test;
    test.name = "TS-1";
    test.kind = kind;
    test.loadUnit = "kip";
    test.movementUnit = "in";
    test.points = {{0, 0, 0}, {100, 0.1, 0.1}, {200, 0.3, 0.3}};
    return test;
}

TEST(ProjectDefaults, FillsWhatTheFileLeavesOutFromTheShaft) {
    const CompletedTest completed =
        completedFromProject(bareTest(TestKind::Static), sandOverClay());
    EXPECT_EQ(completed.test.width, (Quantity{3.0, "ft"}));
    // AE/L = (pi/4)(36 in)² x 3600000 psi / 600 in = 6107.26 kip/in.
    ASSERT_TRUE(completed.test.stiffness);
    EXPECT_EQ(completed.test.stiffness->unit, "kip/in");
    EXPECT_NEAR(completed.test.stiffness->value,
                std::numbers::pi / 4.0 * 36.0 * 36.0 * 3600.0 / 600.0, 1e-9);
    EXPECT_FALSE(completed.test.modulus) << "a static test has no modulus of its own";
    ASSERT_EQ(completed.notes.size(), 2u);
    EXPECT_EQ(completed.notes[0], "the width, 3 ft, is the diameter of the project's shaft");
    EXPECT_EQ(completed.notes[1],
              "the stiffness AE/L, 6107.3 kip/in, is that of the project's shaft 50 ft long");
}

TEST(ProjectDefaults, GivesABidirectionalTestTheModulusAndTheWeightAboveItsCell) {
    LoadTest test = bareTest(TestKind::Bidirectional);
    test.width = Quantity{900.0, "mm"};
    test.cellDepth = Quantity{20.0, "ft"};
    test.stiffness = Quantity{1000.0, "kN/mm"};
    const CompletedTest completed = completedFromProject(test, sandOverClay());
    EXPECT_EQ(completed.test.width, test.width) << "the file's own values stay";
    EXPECT_EQ(completed.test.stiffness, test.stiffness);
    EXPECT_EQ(completed.test.modulus, (Quantity{3600000.0, "psi"}));
    // 20 ft of a 900 mm (2.9528 ft) shaft: 150 pcf x (pi/4) D² x 20 ft, less
    // 62.4 pcf x (pi/4) D² x the 10 ft below the water table, in tons of
    // 2000 lb; within the capacity computation's rounded pi (3.142).
    const double area_ft2 = std::numbers::pi / 4.0 * std::pow(0.9 / 0.3048, 2);
    ASSERT_TRUE(completed.test.weightAboveCell);
    EXPECT_EQ(completed.test.weightAboveCell->unit, "ton");
    EXPECT_NEAR(completed.test.weightAboveCell->value,
                (150.0 * 20.0 - 62.4 * 10.0) * area_ft2 / 2000.0, 2e-3);
}

TEST(ProjectCurve, DrawsTheExamplesTestInTonsAndInchesAndABidirectionalOneWithTheShaftsModulus) {
    const input::Project project = sandOverClay();
    const LoadTestRead read = readLoadTestFile(QARVO_EXAMPLES_DIR "/sand-over-clay.loadtest.csv");
    ASSERT_TRUE(read.test);
    const ProjectCurve curve = projectCurve(*read.test, project);
    EXPECT_EQ(curve.name, "TS-1 test shaft");
    ASSERT_EQ(curve.points.size(), read.test->points.size()) << "unloading too";
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(curve.points[i].load, read.test->points[i].load / 2.0) << "kip to tons";
        EXPECT_DOUBLE_EQ(curve.points[i].movement, read.test->points[i].movement);
    }

    LoadTest test = bareTest(TestKind::Bidirectional);
    EXPECT_EQ(projectCurve(test, project).error,
              "the equivalent top-down curve needs the cell depth of the shaft");
    test.cellDepth = Quantity{20.0, "ft"};
    const ProjectCurve bidirectional = projectCurve(test, project);
    EXPECT_TRUE(bidirectional.error.empty());
    EXPECT_FALSE(bidirectional.points.empty());
    EXPECT_EQ(bidirectional.notes.size(), 5u)
        << "width, modulus, stiffness, weight, where it stops";
}

} // namespace
} // namespace qarvo::loadtest
