// The calibration finds the factors a "measured" curve was made with, by
// the program's own trend pass, keeps them within their range when the
// truth lies outside it, and refuses what it cannot calibrate.
#include "calibration.h"
#include "calibration_text.h"

#include "input/unit_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qarvo;
using namespace qarvo::loadtest;

namespace {

// Reads an example project from the examples directory and throws when the file yields no project,
// so a test fails at once rather than reading an empty result.
api::Project exampleProject(const std::string& name) {
    const api::ProjectRead read =
        api::readProjectFile(std::string(QARVO_EXAMPLES_DIR) + "/" + name);
    if (!read.project)
        throw std::runtime_error(name + " cannot be read");
    return *read.project;
}

// The trend curve of the project's first case as a run with these factors
// gives it, through the origin, in the project's curve units.
LoadSettlementCurve trendCurve(const api::Project& project, settlement::ResistanceFactors factors) {
    api::AnalysisOptions options;
    // Only the trend factors change between runs, so two runs with the same factors give curves
    // that can be compared exactly, as the recovery test does.
    options.trendFactors = factors;
    const api::RunResults results = api::analyse(project, options);
    // The origin is put first so that testOf can read a load at zero movement.
    LoadSettlementCurve curve{{0.0, 0.0}};
    // Only the first pass of the first case is read, converted into the project's output units.
    for (const settlement::LoadSettlementOutput& row : settlement::inOutputUnits(
             results.cases.at(0).settlement.value().passes.at(0).rows, project.units))
        curve.push_back({row.topLoad, row.topMovement});
    return curve;
}

// A test of `count` points read off the curve at movements spread evenly
// up to `last`, its loads multiplied by `loadScale`.
std::vector<CurvePoint> testOf(const LoadSettlementCurve& curve, int count, double last,
                               double loadScale = 1.0) {
    std::vector<CurvePoint> points;
    for (int i = 0; i < count; ++i) {
        // Movements run from 0 to last in count - 1 equal steps, so count must be at least 2:
        // count 20 with last 1.5 gives steps of about 0.0789.
        const double movement = last * i / (count - 1);
        points.push_back({loadScale * loadAtMovement(curve, movement), movement});
    }
    return points;
}

// The SI example with its tip in the clay shale (at 8 m) instead of the
// strong rock, so that its shafts settle by the load-transfer passes.
api::Project siProjectTippedInShale() {
    api::Project project = exampleProject("diameter-sweep-si.kv8d");
    // The proposed depth is held in feet, so 8 m is converted to about 26.25 ft.
    project.proposedDepth_ft = 8.0 * input::kFeetPerMetre;
    return project;
}

} // namespace

TEST(Calibration, RecoversTheFactorsOfACurveMadeByTheTrendPass) {
    struct Case {
        const char* example;
        settlement::ResistanceFactors truth;
    };
    for (const Case& c :
         {Case{"sand-over-clay.kv8d", {1.3, 0.7}}, Case{"diameter-sweep-si.kv8d", {1.3, 0.7}},
          Case{"sand-over-clay.kv8d", {0.5, 2.5}}}) {
        const api::Project project = std::string(c.example) == "diameter-sweep-si.kv8d"
                                         ? siProjectTippedInShale()
                                         : exampleProject(c.example);
        const LoadSettlementCurve truth = trendCurve(project, c.truth);
        // The 20 points span the whole truth curve up to its last movement, so the later ones lie
        // past the reach the calibration can use.
        const CalibrationResult r = calibrate(project, testOf(truth, 20, truth.back().movement));
        const std::string what = std::string(c.example) + " made with " +
                                 std::to_string(c.truth.side) + ", " + std::to_string(c.truth.tip);
        // Each recovered factor must lie within 1 % of the factor the curve was made with.
        EXPECT_NEAR(r.sideFactor, c.truth.side, 0.01 * c.truth.side) << what;
        EXPECT_NEAR(r.tipFactor, c.truth.tip, 0.01 * c.truth.tip) << what;
        // The fit must cut the misfit to below a hundredth of its starting value.
        EXPECT_LT(r.rmsAfter, 0.01 * r.rmsBefore) << what;
        EXPECT_TRUE(r.converged) << what;
        // The points beyond the largest tip movement are left out, the
        // origin counts nowhere.
        EXPECT_EQ(r.pointsUsed + r.pointsBeyondCurve, 19) << what;
        EXPECT_GT(r.pointsBeyondCurve, 0) << what;
        // The calibrated curve is the one a run with the fitted factors gives.
        const LoadSettlementCurve rerun = trendCurve(project, {r.sideFactor, r.tipFactor});
        // The sizes are asserted first because the loop below indexes both curves.
        ASSERT_EQ(r.calibrated.size(), rerun.size());
        for (std::size_t i = 0; i < rerun.size(); ++i) {
            // Exact equality, not a tolerance: the calibrated curve must be exactly the numbers a
            // rerun gives.
            EXPECT_EQ(r.calibrated[i].load, rerun[i].load) << what;
            EXPECT_EQ(r.calibrated[i].movement, rerun[i].movement) << what;
        }
    }
}

TEST(Calibration, KeepsTheFactorsWithinTheirRangeWhenTheTruthLiesBeyond) {
    const api::Project project = exampleProject("sand-over-clay.kv8d");
    struct Case {
        settlement::ResistanceFactors made; // at a bound, and the loads scaled beyond it
        double loadScale;
        double bound;
    };
    // One curve is made at the upper bound 5 with its loads raised by half, the other at the lower
    // bound 0.2 with its loads halved. The best fit then lies past the range, so each factor must
    // stop at its bound.
    for (const Case& c : {Case{{5.0, 5.0}, 1.5, 5.0}, Case{{0.2, 0.2}, 0.5, 0.2}}) {
        const LoadSettlementCurve truth = trendCurve(project, c.made);
        // Here the movements run to 1.5 whatever the truth curve's own end.
        const CalibrationResult r = calibrate(project, testOf(truth, 20, 1.5, c.loadScale));
        for (double factor : {r.sideFactor, r.tipFactor}) {
            EXPECT_GE(factor, settlement::kLeastResistanceFactor);
            EXPECT_LE(factor, settlement::kGreatestResistanceFactor);
            // This allows 0.1 % of the bound, so an upper bound of 5 allows ±0.005.
            EXPECT_NEAR(factor, c.bound, 1e-3 * c.bound);
        }
    }
}

TEST(Calibration, RefusesWhatItCannotCalibrate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // These three points are acceptable, so the first two cases can fail only on their project or
    // case number.
    const std::vector<CurvePoint> fine{{0.0, 0.0}, {100.0, 0.1}, {200.0, 0.4}};
    struct Case {
        const char* project;
        int caseNumber;
        std::vector<CurvePoint> points;
        const char* refusal;
    };
    // In the third case only the point at 0.1 in lies above zero and within the 1.8 in reach, so
    // one point is counted. The last two cases number their points from 1, which makes the bad
    // second point point 2.
    for (const Case& c :
         {Case{"rock-socket-si.kv8d", 1, fine, "case 1 has its tip in rock"},
          Case{"sand-over-clay.kv8d", 2, fine, "the project has no case 2: its run has 1 case(s)"},
          Case{"sand-over-clay.kv8d",
               1,
               {{0.0, 0.0}, {100.0, 0.1}, {900.0, 3.0}},
               "two factors need at least two measured points with a movement above zero and up to "
               "1.8 in; "
               "the test has 1"},
          Case{"sand-over-clay.kv8d",
               1,
               {{0.0, 0.0}, {nan, 0.1}, {200.0, 0.4}},
               "measured point 2 is not a pair of finite numbers"},
          Case{"sand-over-clay.kv8d",
               1,
               {{0.0, 0.0}, {100.0, -0.1}, {200.0, 0.4}},
               "measured point 2 has a movement below zero (-0.1)"}}) {
        try {
            calibrate(exampleProject(c.project), c.points, {c.caseNumber});
            // A call that returns without throwing counts as a failure of that case.
            ADD_FAILURE() << c.refusal << ": not refused";
        } catch (const CalibrationError& e) {
            // Each refusal is matched as a substring, so the message may carry more text around
            // it.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

TEST(CalibrationText, JsonForScriptsAndATableForReaders) {
    // The result is filled in by hand, with no run, so only the writing is tested. The case number
    // and converged keep their defaults, which the JSON shows as 1 and true.
    CalibrationResult r;
    r.units = curveUnits(input::UnitSystem::English);
    r.sideFactor = 1.3;
    // 0.7000001 shows that the JSON keeps the shortest exact number while the table rounds it to
    // three decimals, 0.700.
    r.tipFactor = 0.7000001;
    r.rmsBefore = 12.5;
    r.rmsAfter = 0.25;
    r.pointsUsed = 18;
    r.pointsBeyondCurve = 2;
    // reach is the largest assumed tip movement, which the table names when it reports the points
    // left out.
    r.reach = 1.8;
    r.analyses = 32;
    r.calibrated = {{0.0, 0.0}, {150.25, 0.125}};
    EXPECT_EQ(
        calibrationJson(r),
        "{\"case\": 1, \"side_factor\": 1.3, \"tip_factor\": 0.7000001, \"rms_before\": 12.5, "
        "\"rms_after\": 0.25, \"points_used\": 18, \"points_beyond_curve\": 2, \"analyses\": 32, "
        "\"converged\": true, \"units\": {\"load\": \"ton\", \"movement\": \"in\"}, "
        "\"calibrated\": [[0, 0], [150.25, 0.125]]}");
    EXPECT_EQ(calibrationTable(r, "TS-1"), "TS-1\n"
                                           "  side resistance factor    1.300\n"
                                           "  tip resistance factor     0.700\n"
                                           "  RMS misfit before         12.50 ton\n"
                                           "  RMS misfit after          0.25 ton\n"
                                           "  points used               18 (2 left out beyond "
                                           "1.8000 in, the largest assumed tip movement)\n"
                                           "  trend passes computed     32\n"
                                           "\n"
                                           "  calibrated trend curve\n"
                                           "      load (ton)   movement (in)\n"
                                           "            0.00          0.0000\n"
                                           "          150.25          0.1250\n");
}
