/*
 * Tests how result curves become 3D outlines and value labels beside the shaft, and how a drawn y
 * becomes a depth. It also covers which plot the diagrams read, how the size factor steps, and
 * where the options dialog goes. TCombinedPlot fills a plot with one line per curve, each point
 * holding the value as x and the depth as y. reach measures the outlines BuildPileDiagrams makes
 * from it.
 */
#include "graph_plot.h"
#include "pile_diagrams.h"
#include "view3d_compose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr double kD = 3.0;
const TRgba kRed{1, 0, 0}, kGreen{0, 1, 0};

// A combined plot of three curves at the depths `depths`.
struct TCombinedPlot {
    TGraphPlot plot;
    TCombinedPlot(const std::vector<double>& depths,
                  const std::vector<std::vector<double>>& values) {
        plot.SetLineCount(static_cast<int>(values.size()));
        plot.SetCount(static_cast<int>(depths.size()));
        for (std::size_t k = 0; k < values.size(); ++k)
            for (std::size_t j = 0; j < depths.size(); ++j)
                plot.Data(static_cast<int>(k), static_cast<int>(j)) = {values[k][j], depths[j]};
    }
};

TPileDiagramOptions shown(double factor = 1.0) {
    TPileDiagramOptions options;
    options.ShowUltimateEffects = true;
    options.ShowUltimateEffectsValues = true;
    options.UltimateEffectsFactor = factor;
    return options;
}

// The outermost x of the outlines drawn in `colour`.
double reach(const TPileDiagrams& diagrams, const TRgba& colour) {
    // Starting at the shaft, this keeps the point farthest from it on either side. Only red and
    // green are compared, so {0, 0, 1} matches any outline with both at zero.
    double x = kD;
    for (const TPrimitive& outline : diagrams.outlines)
        if (outline.colour.r == colour.r && outline.colour.g == colour.g)
            for (const TVec3& point : outline.points)
                x = std::abs(point.x - kD) > std::abs(x - kD) ? point.x : x;
    return x;
}

const TCombinedPlot kResults({0, 10, 20, 30},
                             {{0, 50, 100, 150}, {0, 20, 40, 60}, {0, 70, 140, 210}});

TEST(PileDiagrams, LargestMagnitudeOfAllCurvesSetsTheCommonWidth) {
    const TPileDiagrams diagrams = BuildPileDiagrams(kResults.plot, {kD}, shown(1.5), QLocale::c());
    // Three curves of three segments each.
    ASSERT_EQ(diagrams.outlines.size(), 9U);
    // The largest value, 210, spans 2 × 3 × 1.5 = 9, and every curve scales by its value over 210:
    // red's 150 reaches 150 / 210 × 9 ≈ 6.43.
    const double w = 2.0 * kD * 1.5;
    EXPECT_DOUBLE_EQ(reach(diagrams, {0, 0, 1}), kD + w);
    EXPECT_DOUBLE_EQ(reach(diagrams, kRed), kD + 150.0 / 210.0 * w);
    // The first segment: base, top value, next value; the last closes to the base.
    const TPrimitive& first = diagrams.outlines[0];
    ASSERT_EQ(first.points.size(), 4U);
    EXPECT_DOUBLE_EQ(first.points[0].z, -10.0);
    EXPECT_DOUBLE_EQ(first.points[3].x, kD + 50.0 / 210.0 * w);
    EXPECT_EQ(diagrams.outlines[2].points.size(), 5U);
    EXPECT_DOUBLE_EQ(diagrams.outlines[2].points[4].x, kD);
    // The peak of the total capacity half a diameter beyond it.
    ASSERT_EQ(diagrams.peaks.size(), 3U);
    EXPECT_EQ(diagrams.peaks[2].text, QStringLiteral("210.000"));
    // The label stands D/2 beyond the curve's reach and holds the value with three decimals.
    EXPECT_DOUBLE_EQ(diagrams.peaks[2].at.x, 1.5 * kD + w);
    EXPECT_DOUBLE_EQ(diagrams.peaks[2].at.z, -30.0);
}

TEST(PileDiagrams, FactorZeroFlattensAndNegativeMirrorsIntoTheShaft) {
    for (const TPrimitive& outline : BuildPileDiagrams(kResults.plot, {kD}, shown(0.0)).outlines)
        for (const TVec3& point : outline.points)
            EXPECT_DOUBLE_EQ(point.x, kD);
    const TPileDiagrams mirrored = BuildPileDiagrams(kResults.plot, {kD}, shown(-1.0));
    // A factor of −1 makes the full width −6, so the largest value points into the shaft.
    EXPECT_DOUBLE_EQ(reach(mirrored, {0, 0, 1}), kD - 2.0 * kD);
}

TEST(PileDiagrams, AllZeroValuesDrawOnlyBaseLinesAndNoValues) {
    const TCombinedPlot zeros({0, 10, 20}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    const TPileDiagrams diagrams = BuildPileDiagrams(zeros.plot, {kD}, shown());
    // There are two segments for each curve, all on the shaft line, and no label where every
    // magnitude is zero.
    EXPECT_EQ(diagrams.outlines.size(), 6U);
    for (const TPrimitive& outline : diagrams.outlines)
        for (const TVec3& point : outline.points)
            EXPECT_DOUBLE_EQ(point.x, kD);
    EXPECT_TRUE(diagrams.peaks.empty());
}

TEST(PileDiagrams, PeakKeepsTheFirstOfEqualMagnitudes) {
    const TCombinedPlot plot({0, 10, 20, 30}, {{0, 5, -5, 5}});
    const TPileDiagrams diagrams = BuildPileDiagrams(plot.plot, {kD}, shown(), QLocale::c());
    ASSERT_EQ(diagrams.peaks.size(), 1U);
    // Three points share the magnitude 5, and the first, at depth 10, gets the label.
    EXPECT_DOUBLE_EQ(diagrams.peaks[0].at.z, -10.0);
    // A negative value points toward the shaft.
    EXPECT_DOUBLE_EQ(reach(diagrams, kRed), kD + 2.0 * kD);
    EXPECT_DOUBLE_EQ(diagrams.outlines[1].points[3].x, kD - 2.0 * kD);
}

TEST(PileDiagrams, DepthsFollowElevationsAndTheLowerExclusionZone) {
    const struct {
        TDiagramPlacement placement;
        double y, depth;
    } cases[] = {
        {{kD, 0.0, false, 0.0}, 12.0, 12.0},  {{kD, 5.0, false, 0.0}, 12.0, 7.0}, // drawn Bz higher
        {{kD, 5.0, false, 0.0}, 3.0, 0.0},    // within Bz of the top: on the ground
        {{kD, 0.0, true, 100.0}, 88.0, 12.0}, // elevation below the shaft top
        {{kD, 5.0, true, 100.0}, 97.0, 0.0},
    };
    // The depth is y less the second field, never below 0. With the flag set, y is first taken
    // down from the fourth field: 100 − 88 = 12.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DiagramDepth(c.y, c.placement), c.depth) << c.y;
}

TEST(PileDiagrams, OptionsChooseTheCurvesAndTheSource) {
    TPileDiagramOptions options = shown();
    options.ShowTipResistance = false;
    const TPileDiagrams diagrams = BuildPileDiagrams(kResults.plot, {kD}, options);
    EXPECT_EQ(diagrams.outlines.size(), 6U);
    EXPECT_DOUBLE_EQ(reach(diagrams, kGreen), kD);

    const TGraphPlot factored;
    // The call returns the combined plot unless ShowUltimateResults is set; addresses are
    // compared.
    EXPECT_EQ(&Combineplt(kResults.plot, factored, options), &kResults.plot);
    options.ShowUltimateResults = 1;
    EXPECT_EQ(&Combineplt(kResults.plot, factored, options), &factored);

    // With "Show Plots" clear the shaft carries no diagram.
    TSceneInput input;
    input.DSTART = kD;
    input.PD = 30.0;
    options = shown();
    const std::size_t withPlots =
        ComposeScene(input, GetMaxDims(input), {}, options, kResults.plot).shaft.primitives.size();
    options.ShowUltimateEffects = false;
    const TView3DScene scene = ComposeScene(input, GetMaxDims(input), {}, options, kResults.plot);
    // Clearing ShowUltimateEffects drops the nine outlines and all labels.
    EXPECT_EQ(scene.shaft.primitives.size() + 9U, withPlots);
    EXPECT_TRUE(scene.labels.empty());
}

TEST(PileDiagrams, SizeFactorStepsOneSignificantDigit) {
    const struct {
        double from;
        int direction;
        double to;
    } cases[] = {{1, +1, 2},     {1, -1, 0.9}, {9, +1, 10},    {10, +1, 20},
                 {20, +1, 30},   {0.9, +1, 1}, {0.9, -1, 0.8}, {0.3, +1, 0.4},
                 {250, +1, 300}, {10, -1, 9},  {0, +1, 1},     {-2, -1, 1}};
    // The leading digit moves by one at its own power of ten, so 250 becomes 300. Going down from
    // a leading 1 uses the lower decade: 10 becomes 9. Zero or less gives 1.
    for (const auto& c : cases)
        EXPECT_NEAR(StepSizeFactor(c.from, c.direction), c.to, 1e-12 * c.to)
            << c.from << " " << c.direction;
}

TEST(PileDiagrams, DialogCentresAtThreeQuartersOfTheMainWindow) {
    const QSize dialog(293, 390);
    // Across it sits at three quarters: 100 + 750 − 146.5 rounds to 704. Down it sits at the
    // middle: 50 + 350 − 195 = 205. In the small window 350 − 390 = −40 and 400 − 293 = 107.
    EXPECT_EQ(PileDiagramsPosition({100, 50, 1000, 700}, dialog), QPoint(704, 205));
    // Kept inside the bottom and the right edge.
    EXPECT_EQ(PileDiagramsPosition({100, 50, 300, 300}, dialog), QPoint(107, -40));
}

} // namespace
