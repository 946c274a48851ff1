// qarvo loadtest calibrate's body on a project and a test already read: its
// JSON on standard output, or one line on standard error naming the project.
#include "loadtest_calibrate_command.h"

#include <gtest/gtest.h>

using qarvo::loadtest::LoadTest;
using qarvo::loadtest::MeasuredPoint;

namespace {

const QString kSandOverClay = QStringLiteral(QARVO_EXAMPLES_DIR "/sand-over-clay.kv8d");

struct Printed {
    int status = 0;
    std::string out;
    std::string err;
};

// A static test in tons and inches, the units of the project's curves.
Printed calibrated(const QString& project, const std::vector<MeasuredPoint>& points, bool json) {
    LoadTest test;
    test.name = "TS-1";
    test.loadUnit = "ton";
    test.movementUnit = "in";
    test.points = points;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Printed p;
    p.status = CalibrateAgainstLoadTest(project, test, json);
    p.out = testing::internal::GetCapturedStdout();
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

} // namespace

TEST(LoadTestCalibrateCommand, PrintsTheFactorsOrSaysWhyNot) {
    // The point after the greatest load is unloading, which calibration leaves out.
    const std::vector<MeasuredPoint> test{{0.0, 0.0}, {150.0, 0.1}, {300.0, 0.5}, {380.0, 1.2}, {0.0, 0.9}};
    const Printed json = calibrated(kSandOverClay, test, true);
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"case\": 1, \"side_factor\": ", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"units\": {\"load\": \"ton\", \"movement\": \"in\"}"),
              std::string::npos);

    const Printed table = calibrated(kSandOverClay, test, false);
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(
        table.out.rfind("case 1 of sand-over-clay.kv8d calibrated against the load test TS-1\n", 0),
        0u)
        << table.out;

    const Printed missing = calibrated(QStringLiteral("/nonexistent/site.kv8d"), test, false);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "/nonexistent/site.kv8d: no such project file\n");
    EXPECT_EQ(missing.out, "");

    const Printed tooFew = calibrated(kSandOverClay, {{0.0, 0.0}, {150.0, 0.1}, {100.0, 0.2}}, false);
    EXPECT_EQ(tooFew.status, 1);
    EXPECT_EQ(tooFew.err.rfind(kSandOverClay.toStdString() +
                                   ": two factors need at least two measured points",
                               0),
              0u)
        << tooFew.err;
}
