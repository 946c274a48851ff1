// Each criterion on small curves whose answers are computed by hand in the
// comments: where the offset lines are met or not, the hyperbolic fits on
// curves they fit exactly, the loading branch and the fit range.
#include "interpretation.h"
#include "interpretation_text.h"
#include "line_fit.h"
#include "test_interpretation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qarvo::loadtest {
namespace {

// kN and mm, D = 600 mm, AE/L = 1000 kN/mm. SI form (a metric movement):
// Davisson's offset 3.8 + 600/120 = 8.8 mm, D/30 = 20 mm, 5 % of D = 30 mm.
// On w = Q/1000 + 8.8 the points at 2000 kN (10 mm) and 2500 kN (20 mm)
// lie 0.8 below and 8.7 beyond the line: t = 0.8/9.5, Q = 2000 + 500 t,
// w = 10 + 10 t. On w = Q/1000 + 20, 2500 kN lies 2.5 below and 2600 kN
// (35 mm) 12.4 beyond: t = 2.5/14.9, Q = 2500 + 100 t, w = 20 + 15 t. At
// 30 mm: t = 10/15 between 2500 and 2600 kN.
const Curve kSI = {{0, 0},     {500, 1},   {1000, 2.5}, {1500, 5}, {2000, 10},
                   {2500, 20}, {2600, 35}, {2400, 30},  {0, 25}};
// The same up to 2500 kN, then unloading: (2000 kN, 31 mm) lies beyond the
// D/30 and 5 % lines, but the loading branch ends at 2500 kN, short of both.
const Curve kUnloadedEarly = {{0, 0},     {500, 1},   {1000, 2.5}, {1500, 5},
                              {2000, 10}, {2500, 20}, {2000, 31},  {0, 26}};
// kip and in, D = 36 in, AE/L = 5000 kip/in. English form: 0.15 + 36/120 =
// 0.45 in; D/30 = 1.2 in; 5 % = 1.8 in. Davisson: 600 kip (0.5 in) lies
// 0.07 below Q/5000 + 0.45, 800 kip (1.0 in) 0.39 beyond: t = 0.07/0.46.
// D/30: 800 kip lies 0.36 below, 900 kip (2.0 in) 0.62 beyond: t = 0.36/0.98.
// 5 %: t = 0.8/1.0 between 800 and 900 kip.
const Curve kEnglish = {{0, 0}, {200, 0.1}, {400, 0.25}, {600, 0.5}, {800, 1.0}, {900, 2.0}};

struct Met {
    Outcome outcome;
    double load;
    double movement;
};

struct LimitCase {
    const char* what;
    Curve curve;
    const char* loadUnit;
    const char* movementUnit;
    double width;
    double stiffness;
    DavissonForm form;
    Met davisson;
    Met offsetD30;
    Met fivePercent;
};

void expectMet(const LimitResult& result, const Met& expected, const std::string& what) {
    EXPECT_EQ(result.outcome, expected.outcome) << what;
    if (expected.outcome != Outcome::Met)
        return;
    EXPECT_NEAR(result.load, expected.load, 1e-9 * expected.load) << what;
    EXPECT_NEAR(result.movement, expected.movement, 1e-9 * expected.movement) << what;
}

TEST(Interpretation, FindsTheOffsetLimitsWhereTheLoadingBranchMeetsThem) {
    const Met notReached{Outcome::NotReached, 0.0, 0.0};
    const Met davissonSI{Outcome::Met, 2000.0 + 500.0 * 0.8 / 9.5, 10.0 + 10.0 * 0.8 / 9.5};
    // clang-format off
    const LimitCase cases[] = {
        {"SI, met everywhere", kSI, "kN", "mm", 600.0, 1000.0, DavissonForm::SI,
         davissonSI,
         {Outcome::Met, 2500.0 + 100.0 * 2.5 / 14.9, 20.0 + 15.0 * 2.5 / 14.9},
         {Outcome::Met, 2500.0 + 100.0 * 10.0 / 15.0, 30.0}},
        {"unloading beyond the lines", kUnloadedEarly, "kN", "mm", 600.0, 1000.0, DavissonForm::SI,
         davissonSI, notReached, notReached},
        {"never reaching the offset lines", Curve(kSI.begin(), kSI.begin() + 4), "kN", "mm", 600.0, 1000.0,
         DavissonForm::SI, notReached, notReached, notReached},
        {"English", kEnglish, "kip", "in", 36.0, 5000.0, DavissonForm::English,
         {Outcome::Met, 600.0 + 200.0 * 0.07 / 0.46, 0.5 + 0.5 * 0.07 / 0.46},
         {Outcome::Met, 800.0 + 100.0 * 0.36 / 0.98, 1.0 + 1.0 * 0.36 / 0.98},
         {Outcome::Met, 880.0, 1.8}},
    };
    // clang-format on
    for (const LimitCase& c : cases) {
        const Interpretation r =
            interpret({c.curve, c.loadUnit, c.movementUnit, c.width, c.stiffness, std::nullopt});
        EXPECT_EQ(r.davissonForm, c.form) << c.what;
        expectMet(r.davisson, c.davisson, std::string(c.what) + ", Davisson");
        expectMet(r.offsetD30, c.offsetD30, std::string(c.what) + ", D/30");
        expectMet(r.fivePercent, c.fivePercent, std::string(c.what) + ", 5 %");
    }
}

TEST(Interpretation, TakesOnlyTheLoadingBranchUpToTheFirstGreatestLoad) {
    const Interpretation r = interpret({kSI, "kN", "mm", 600.0, 1000.0, std::nullopt});
    EXPECT_EQ(r.loadingBranch, 7u);
    EXPECT_EQ(r.greatestLoad, 2600.0);
    EXPECT_EQ(r.fitFromLoad, 1300.0);
    EXPECT_NEAR(r.davisson.offset, 8.8, 1e-12);
    const Curve twoPeaks = {{0, 0}, {100, 1}, {200, 2}, {150, 3}, {200, 5}, {100, 9}};
    EXPECT_EQ(loadingBranchSize(twoPeaks), 3u);
}

TEST(Interpretation, LeavesOutTheOffsetLimitsWithoutWidthOrStiffness) {
    const Interpretation noStiffness =
        interpret({kSI, "kN", "mm", 600.0, std::nullopt, std::nullopt});
    EXPECT_EQ(noStiffness.davisson.outcome, Outcome::NotComputed);
    EXPECT_EQ(noStiffness.offsetD30.reason, "needs the stiffness AE/L of the shaft");
    EXPECT_EQ(noStiffness.fivePercent.outcome, Outcome::Met);
    const Interpretation neither =
        interpret({kSI, "kN", "mm", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(neither.davisson.reason, "needs the width and the stiffness AE/L of the shaft");
    EXPECT_EQ(neither.fivePercent.reason, "needs the width of the shaft");
}

// Q = w / (0.001 + w/3000): w/Q = 0.001 + w/3000 is Chin's line exactly,
// and Q/w = 1000 - Q/3 Decourt's (Q (a + b w) = w gives Q/w = (1 - b Q)/a),
// so both give 3000 kN with r² = 1. At w = 1, 2, 4, 8, 16 mm the loads are
// 750, 1200, 1714.29, 2181.82, 2526.32 kN; half the greatest load is
// 1263.16 kN, so the fits take the points 4, 5 and 6 (w = 4, 8, 16 mm).
Curve hyperbola() {
    Curve curve = {{0.0, 0.0}};
    for (const double w : {1.0, 2.0, 4.0, 8.0, 16.0})
        curve.push_back({w / (0.001 + w / 3000.0), w});
    return curve;
}

// Q = sqrt(w) / (0.0002 w + 0.0008): Hansen's line exactly, with
// Q_ult = 1 / (2 sqrt(0.0002 x 0.0008)) = 1250 kN at w_ult = 0.0008/0.0002
// = 4 mm. At w = 1, 2, 4, 6 mm: 1000, 1178.51, 1250, 1224.74 kN; the
// loading branch ends at 4 mm, the fits take w = 1, 2, 4 (points 2-4).
Curve hansenCurve() {
    Curve curve = {{0.0, 0.0}};
    for (const double w : {1.0, 2.0, 4.0, 6.0})
        curve.push_back({std::sqrt(w) / (0.0002 * w + 0.0008), w});
    return curve;
}

struct FitCase {
    const char* what;
    Curve curve;
    std::optional<double> fitFrom;
    const FitResult Interpretation::*fit;
    Outcome outcome;
    double ultimateLoad;
    std::vector<std::size_t> points; // 0-based
};

TEST(Interpretation, FitsTheHyperbolicCriteriaOverTheFitRange) {
    const Curve line = {{0, 0}, {100, 1}, {200, 2}, {300, 3}};
    // clang-format off
    const FitCase cases[] = {
        // what                                          curve          fit from      criterion                  outcome               Q_ult   points
        {"Chin-Kondner",                                   hyperbola(),   std::nullopt, &Interpretation::chin,     Outcome::Met,         3000.0, {3, 4, 5}},
        {"Decourt",                                        hyperbola(),   std::nullopt, &Interpretation::decourt,  Outcome::Met,         3000.0, {3, 4, 5}},
        {"Chin-Kondner from 500 kN",                       hyperbola(),   500.0,        &Interpretation::chin,     Outcome::Met,         3000.0, {1, 2, 3, 4, 5}},
        {"Decourt from 0 kN leaves out the zero movement", hyperbola(),   0.0,          &Interpretation::decourt,  Outcome::Met,         3000.0, {1, 2, 3, 4, 5}},
        {"Hansen 80 %",                                    hansenCurve(), std::nullopt, &Interpretation::hansen80, Outcome::Met,         1250.0, {1, 2, 3}},
        {"Chin-Kondner from 2000 kN: two points",          hyperbola(),   2000.0,       &Interpretation::chin,     Outcome::NotComputed, 0.0,    {4, 5}},
        // A straight line Q = 100 w: w/Q and Q/w are constant, neither
        // falls towards an ultimate load.
        {"Chin-Kondner on a straight line",                line,          0.0,          &Interpretation::chin,     Outcome::NotReached,  0.0,    {1, 2, 3}},
        {"Decourt on a straight line",                     line,          0.0,          &Interpretation::decourt,  Outcome::NotReached,  0.0,    {1, 2, 3}},
    };
    // clang-format on
    for (const FitCase& c : cases) {
        const Interpretation r =
            interpret({c.curve, "kN", "mm", std::nullopt, std::nullopt, c.fitFrom});
        const FitResult& fit = r.*c.fit;
        EXPECT_EQ(fit.outcome, c.outcome) << c.what << ": " << fit.reason;
        EXPECT_EQ(fit.points, c.points) << c.what;
        if (c.outcome != Outcome::Met)
            continue;
        EXPECT_NEAR(fit.ultimateLoad, c.ultimateLoad, 1e-9 * c.ultimateLoad) << c.what;
        ASSERT_TRUE(fit.r2) << c.what;
        EXPECT_NEAR(*fit.r2, 1.0, 1e-12) << c.what;
    }
    const Interpretation hansen =
        interpret({hansenCurve(), "kN", "mm", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_NEAR(*hansen.hansen80.ultimateMovement, 4.0, 1e-9);
}

TEST(LineFit, GivesTheLeastSquaresLineAndItsCoefficientOfDetermination) {
    // x 1 2 3, y 1 2 2: slope 1/2, intercept 2/3; residuals -1/6, 1/3, -1/6
    // give SSres = 1/6 of SStot = 2/3, r² = 3/4.
    const std::optional<LineFit> fit = leastSquaresLine({1, 2, 3}, {1, 2, 2});
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, 0.5, 1e-15);
    EXPECT_NEAR(fit->intercept, 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(*fit->r2, 0.75, 1e-15);
    EXPECT_FALSE(leastSquaresLine({2, 2, 2}, {1, 2, 3})) << "no spread along x";
    EXPECT_FALSE(leastSquaresLine({1, 2, 3}, {5, 5, 5})->r2) << "nothing to explain";
}

TEST(TestInterpretation, ConvertsTheHeaderIntoTheCurvesUnitsAndWritesTheResults) {
    // The English case given in kip, in with D = 3 ft and AE/L = 60000
    // kip/ft (5000 kip/in).
    LoadTest test;
    test.name = "TS-1";
    test.loadUnit = "kip";
    test.movementUnit = "in";
    test.width = Quantity{3.0, "ft"};
    test.stiffness = Quantity{60000.0, "kip/ft"};
    for (const CurvePoint& p : kEnglish)
        test.points.push_back({p.load, p.movement, 0.0});
    const TestInterpretation t = interpretTest(test, 400.0);
    ASSERT_TRUE(t.interpretation);
    EXPECT_NEAR(t.interpretation->davisson.load, 600.0 + 200.0 * 0.07 / 0.46, 1e-9);
    EXPECT_EQ(t.interpretation->fitFromLoad, 400.0);
    EXPECT_EQ(t.interpretation->chin.points, (std::vector<std::size_t>{2, 3, 4, 5}));

    const std::string json = interpretationJson(t);
    EXPECT_EQ(json.substr(0, 60),
              "{\"units\": {\"load\": \"kip\", \"movement\": \"in\"}, \"davisson\": {\"l");
    const std::string fivePercent = "\"five_percent\": {\"load\": ";
    ASSERT_NE(json.find(fivePercent), std::string::npos) << json;
    EXPECT_NEAR(std::stod(json.substr(json.find(fivePercent) + fivePercent.size())), 880.0, 1e-9)
        << json;
    EXPECT_NE(json.find("\"points\": [3, 4, 5, 6]}"), std::string::npos) << json;
    EXPECT_EQ(json.find("equivalent"), std::string::npos);
    const std::string table = interpretationTable(test, t);
    EXPECT_NE(table.find("5 % of the width        880         1.8"), std::string::npos) << table;
    EXPECT_NE(table.find("Offset lines: Davisson 0.45 in (0.15 in + D/120), D/30 1.2 in; 5 % of "
                         "the width: 1.8 in"),
              std::string::npos)
        << table;
    EXPECT_EQ(pointRanges({0, 1, 2, 4, 6, 7}), "1-3, 5, 7-8");
}

TEST(TestInterpretation, ConvertsACurveIntoTheProjectsUnits) {
    const Curve curve = {{8.896443230521, 25.4}};
    const Curve english = inProjectUnits(curve, "kN", "mm", input::UnitSystem::English);
    EXPECT_NEAR(english[0].load, 1.0, 1e-12) << "a short ton";
    EXPECT_NEAR(english[0].movement, 1.0, 1e-12);
    const Curve si = inProjectUnits({{2.0, 1.0}}, "kip", "in", input::UnitSystem::SI);
    EXPECT_NEAR(si[0].load, 8.896443230521, 1e-12);
    EXPECT_NEAR(si[0].movement, 0.0254, 1e-15);
}

} // namespace
} // namespace qarvo::loadtest
