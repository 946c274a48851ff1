/*
 * Checks the scene building of the 3-D view without OpenGL: value labels, layer colours and
 * labels, the scene box and its fit, the shaft and bell geometry, the composed scene under the
 * display options, the axis cross and the menu state. The tests mostly use a 3 ft, 50 ft shaft in
 * three rows ending at 20, 40 and 70 ft. They read results back through the primitives' points,
 * colours and kinds and through the labels' text and positions.
 */
#include "graph_plot.h"
#include "view3d_compose.h"
#include "view3d_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A 3 ft shaft, 50 ft long, in two sand layers and a clay layer.
TSceneInput threeLayers() {
    TSceneInput input;
    input.DSTART = 3.0;
    input.PD = 50.0;
    input.WTD = 10.0;
    // Each row is a soil type code and the depth of its bottom, as the label tests read them: 1
    // names Sand and 2 Clay.
    input.rows = {{1, 20.0}, {1, 40.0}, {2, 70.0}};
    return input;
}

double lowestZ(const std::vector<TPrimitive>& primitives) {
    // Starts at 0, the ground, so geometry wholly above ground still reports 0.
    double z = 0.0;
    for (const TPrimitive& primitive : primitives)
        for (const TVec3& point : primitive.points)
            z = std::min(z, point.z);
    return z;
}

bool sameColour(const TRgba& a, const TRgba& b) {
    // Alpha is left out so that an edge and its translucent face count as the same colour.
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(View3DValueLabel, WritesExponentOutsideTheFixedRange) {
    const QLocale c(QLocale::C);
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0.000E+00"},     {150000.0, "1.500E+05"},  {100000.0, "1.000E+05"},
                 {0.001, "1.000E-03"},   {12.5, "12.500"},         {-12.5, "-12.500"},
                 {12345.5, "12345.500"}, {-250000.0, "-2.500E+05"}};
    // The cases bracket the fixed range: 12345.5 stays fixed while 100000 and 0.001 already take
    // an exponent, and zero does too.
    for (const auto& c0 : cases)
        EXPECT_EQ(GetValueLabel(c0.value, c).toStdString(), c0.text) << c0.value;
}

TEST(View3DValueLabel, UsesTheUsersDecimalSeparatorWithoutGrouping) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // German writes a comma for the decimal point, and 12345 gets no thousands separator.
    EXPECT_EQ(GetValueLabel(12345.5, german), QStringLiteral("12345,500"));
    EXPECT_EQ(GetValueLabel(150000.0, german), QStringLiteral("1,500E+05"));
}

TEST(View3DLayers, ColourFollowsTheRowAndRepeatsEveryTenRows) {
    const TSceneInput input = threeLayers();
    const std::vector<TPrimitive> boxes = DrawLayerBoxes(input, GetMaxDims(input));
    // Each box: its edges, then its faces.
    ASSERT_EQ(boxes.size(), 6U);
    // Rows 0 and 1 are both sand yet differ in colour, so the colour comes from the row index, not
    // the soil type.
    EXPECT_FALSE(sameColour(boxes[0].colour, boxes[2].colour)) << "two sand rows, two colours";
    EXPECT_TRUE(sameColour(boxes[0].colour, boxes[1].colour));
    // Edges are opaque, faces at half alpha.
    EXPECT_DOUBLE_EQ(boxes[0].colour.a, 1.0);
    EXPECT_DOUBLE_EQ(boxes[1].colour.a, 0.5);
    for (int row = 0; row < 10; ++row)
        EXPECT_TRUE(sameColour(LayerColour(row), LayerColour(row + 10))) << row;
}

TEST(View3DLayers, LabelsNameTheSoilTypeAndTheDepths) {
    TSceneInput input = threeLayers();
    input.rows.push_back({12, 80.0});
    const TSceneBox box = GetMaxDims(input);
    const std::vector<TSceneLabel> names = LayerNameLabels(input, box);
    ASSERT_EQ(names.size(), 4U);
    EXPECT_EQ(names[0].text, QStringLiteral("Sand"));
    EXPECT_EQ(names[2].text, QStringLiteral("Clay"));
    EXPECT_EQ(names[3].text, QStringLiteral("Layer 4"));
    // The name sits halfway down its layer: the second layer runs from 20 to 40, so at -30, on the
    // box's x edge.
    EXPECT_DOUBLE_EQ(names[1].at.z, -30.0);
    EXPECT_DOUBLE_EQ(names[1].at.x, box.X);

    const std::vector<TSceneLabel> depths = LayerDepthLabels(input, box, QLocale::c());
    ASSERT_EQ(depths.size(), 5U) << "every top and the last bottom";
    // The ground depth 0 falls outside the fixed range and so is written with an exponent.
    EXPECT_EQ(depths.front().text, QStringLiteral("0.000E+00"));
    EXPECT_EQ(depths.back().text, QStringLiteral("80.000"));
    EXPECT_DOUBLE_EQ(depths.back().at.z, -80.0);
    EXPECT_DOUBLE_EQ(depths.back().at.y, -box.Y);
}

TEST(View3DSceneBox, FitsTheShaftTheLayersAndTheWaterTable) {
    TSceneInput input = threeLayers();
    TSceneBox box = GetMaxDims(input);
    // 37.5 is 12.5 times the 3 ft diameter, the width the water table comment below refers to.
    EXPECT_DOUBLE_EQ(box.X, 37.5);
    EXPECT_DOUBLE_EQ(box.Y, 37.5);
    EXPECT_DOUBLE_EQ(box.Zd, 70.0) << "the deeper of shaft and layers";
    // Here p is twice Zd and the centre lies half of Zd below ground.
    EXPECT_DOUBLE_EQ(box.p, 140.0);
    EXPECT_DOUBLE_EQ(box.centreZ, -35.0);
    // 25 pixels free at each side, the tighter direction wins.
    EXPECT_DOUBLE_EQ(FitScale(box, 891, 542), (542 - 50) / 140.0);
    EXPECT_DOUBLE_EQ(OrthoDepth(box, 800, 600), 140.0 / 75.0 * 300.0 * 640.0);

    // A water table deeper than 12.5 D widens x only.
    input.WTD = 60.0;
    box = GetMaxDims(input);
    // With WTD 60 the x extent becomes 60, equal to the water table depth, while y stays at 37.5.
    EXPECT_DOUBLE_EQ(box.X, 60.0);
    EXPECT_DOUBLE_EQ(box.Y, 37.5);
    for (const TPrimitive& piece : DrawWaterTable(input, box))
        for (const TVec3& point : piece.points) {
            EXPECT_LE(std::abs(point.x), 60.0);
            EXPECT_LE(std::abs(point.y), 37.5);
        }
    const std::vector<TPrimitive> boxes = DrawLayerBoxes(input, box);
    // The layer boxes use the widened box, starting at its -X, -Y corner.
    EXPECT_DOUBLE_EQ(boxes[0].points[0].x, -60.0);
    EXPECT_DOUBLE_EQ(boxes[0].points[0].y, -37.5);

    // Nothing to fit: a term without a divisor counts as 1.
    const TSceneBox empty = GetMaxDims(TSceneInput{});
    EXPECT_DOUBLE_EQ(FitScale(empty, 891, 542), 1.0);
    EXPECT_DOUBLE_EQ(OrthoDepth(empty, 800, 600), 400.0);
}

TEST(View3DShaft, ReachesTheLastLayerWhenTheDesignLoadIsGiven) {
    TSceneInput input = threeLayers();
    EXPECT_DOUBLE_EQ(lowestZ(DrawPileCap(input)), -50.0);
    input.METHOD = 1;
    // With METHOD 1 the shaft runs to the bottom of the last row, 70, instead of PD 50.
    EXPECT_DOUBLE_EQ(ShaftLength(input), 70.0);
    EXPECT_DOUBLE_EQ(lowestZ(DrawPileCap(input)), -70.0);
}

TEST(View3DShaft, BellWidensToTheBaseOverItsHeight) {
    TSceneInput input = threeLayers();
    input.RATIO = 2.0;
    input.BELANGL = 30.0;
    input.BS = 5.0;
    // Bell height: half the growth from the 3 ft shaft to the 6 ft base over the tangent of 30
    // degrees, about 2.6 ft, with 3.14 taken for pi.
    const double hb = 3.0 / 2.0 / std::tan(30.0 * 3.14 / 180.0);
    const std::vector<TPrimitive> pieces = DrawPileCap(input);
    // The base ring (last) has the base diameter at the tip.
    const TPrimitive& baseRing = pieces.back();
    EXPECT_NEAR(std::hypot(baseRing.points[0].x, baseRing.points[0].y), 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(baseRing.points[0].z, -50.0);
    // Rings at the top of the bottom zone and of the bell.
    std::vector<double> ringDepths;
    for (const TPrimitive& piece : pieces)
        if (piece.kind == TPrimitiveKind::LineLoop)
            ringDepths.push_back(-piece.points[0].z);
    ASSERT_EQ(ringDepths.size(), 4U);
    // With hb near 2.6, the second and third rings lie near 42.4 and 47.4 ft deep.
    EXPECT_NEAR(ringDepths[1], 50.0 - hb - 5.0, 1e-12);
    EXPECT_NEAR(ringDepths[2], 50.0 - hb, 1e-12);
}

TEST(View3DScene, OptionsChooseWhatIsDrawn) {
    TSceneInput input = threeLayers();
    input.WTD = 0.0;
    const TSceneBox box = GetMaxDims(input);
    const TGraphPlot noResults;
    TView3DOptions options;
    TView3DScene scene = ComposeScene(input, box, options, {}, noResults);
    // Only the soil list is blended; the shaft list is opaque.
    EXPECT_FALSE(scene.shaft.blended);
    EXPECT_TRUE(scene.soil.blended);
    // The water table at the ground surface is drawn too: its outline first.
    ASSERT_FALSE(scene.soil.primitives.empty());
    EXPECT_DOUBLE_EQ(scene.soil.primitives[0].points[0].z, 0.0);
    EXPECT_TRUE(scene.labels.empty());

    options.ShowSoilLayerLabels = options.ShowSoilLayerDepthLabels = true;
    // Three name labels and four depth labels, three tops plus the last bottom.
    EXPECT_EQ(ComposeScene(input, box, options, {}, noResults).labels.size(), 3U + 4U);
    options.ShowSoilLayers = false; // the labels go with the layers
    options.ShowWaterLevel = false;
    options.ShowShaft = false;
    scene = ComposeScene(input, box, options, {}, noResults);
    EXPECT_TRUE(scene.soil.primitives.empty());
    EXPECT_TRUE(scene.shaft.primitives.empty());
    EXPECT_TRUE(scene.labels.empty());
}

TEST(View3DScene, AxisCrossKeepsItsLengthOnTheScreen) {
    for (const double scale : {0.5, 4.0, 37.0}) {
        const TAxisCross cross = AxisCross(scale);
        ASSERT_EQ(cross.lines.size(), 3U);
        // The cross's length is 80 / scale in model units, so times the scale it is 80 pixels for
        // each scale tried; the down axis is negative z.
        EXPECT_DOUBLE_EQ(cross.lines[0].points[1].x * scale, 80.0);
        EXPECT_DOUBLE_EQ(cross.lines[2].points[1].z * scale, -80.0);
        EXPECT_EQ(cross.labels[2].text, QStringLiteral("D"));
    }
}

TEST(View3DMenu, CombinedPlotsNeedResultsTheShaftAndThePlotFile) {
    TView3DOptions options;
    TPileDiagramOptions diagrams;
    diagrams.ShowUltimateEffects = true;
    EXPECT_TRUE(Show3DMenuState(options, diagrams, true, true).combinedPlots.enabled);
    EXPECT_TRUE(Show3DMenuState(options, diagrams, true, true).combinedPlots.checked);
    // Without loaded results the item is disabled; without the plot file it is also unchecked,
    // since checked needs everything enabled needs plus the diagram option.
    EXPECT_FALSE(Show3DMenuState(options, diagrams, false, true).combinedPlots.enabled);
    EXPECT_FALSE(Show3DMenuState(options, diagrams, true, false).combinedPlots.checked);
    options.ShowShaft = false;
    EXPECT_FALSE(Show3DMenuState(options, diagrams, true, true).combinedPlots.enabled);
    options.ShowSoilLayers = false;
    options.ShowSoilLayerLabels = true;
    const TShow3DMenuState menu = Show3DMenuState(options, diagrams, true, true);
    // Hiding the layers disables their label items but keeps the labels' own check state.
    EXPECT_FALSE(menu.layerLabels.enabled);
    EXPECT_TRUE(menu.layerLabels.checked);
    EXPECT_FALSE(menu.layerDepths.enabled);
}

} // namespace
