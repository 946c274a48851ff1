/*
 * Checks which layer's soil type an additional t-z curve takes at a depth, and how
 * buildAdditionalCurves builds curves at listed depths: their ids, types, depths, peak transfer
 * and last movement. It also checks that a depth below the strength profile stops the build.
 * additionalCurveSoilType takes inches, and buildAdditionalCurves takes feet.
 */
#include "settlement/additional_tz_curves.h"

#include "shaft_cases.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qarvo::settlement;
using qarvo::output::ResultCode;
using qarvo::settlement::test::uniformShaft;

namespace {

constexpr double kTolerance = 1e-9;
// 2000 lb per ton over 144 in² per ft².
constexpr double kPsiPerTsf = 2000.0 / 144.0;

} // namespace

TEST(AdditionalTzCurves, SoilTypeOfTheLayerHoldingTheDepth) {
    const std::vector<CurveLayer> layers =
        consistentLayers({{1, 2.0, 20.0}, {2, 20.0, 40.0}, {3, 40.0, 60.0}});
    struct Case {
        double depth_ft;
        int type;
    };
    // A depth on a shared boundary belongs to the layer above. Depths above the first top or below
    // the last bottom take the nearest layer.
    const Case cases[] = {
        {0.0, 1},                        // above the first layer's top
        {2.0, 1},                        // at it
        {20.0, 1},                       // at a layer bottom: the layer above
        {20.5, 2}, {59.0, 3}, {60.0, 3}, // at the last bottom
        {75.0, 3},                       // below the profile
    };
    for (const Case& c : cases)
        EXPECT_EQ(additionalCurveSoilType(layers, c.depth_ft * 12.0), c.type)
            << c.depth_ft << " ft";
}

TEST(AdditionalTzCurves, CurvesAtTheGivenDepthsInTheirOrder) {
    // Sand with 0.3 tsf over clay with 0.6 tsf; the side resistance table
    // ends at the 30 ft tip.
    const auto shaft = uniformShaft({{1, 0.0, 20.0, 0.3}, {2, 20.0, 40.0, 0.6}}, 30.0, 3.0, 50.0);
    const LoadTransferInput input = loadTransferInput(shaft);
    // The depths of 10, 25 and 5 ft become 120, 300 and 60 in. Ids follow the listed order, not
    // the depth order.
    const SideCurveSet set = buildAdditionalCurves(input, {10.0, 25.0, 5.0}, CurveKind::Trend);
    ASSERT_FALSE(set.error);
    ASSERT_EQ(set.curves.size(), 3u);
    const int types[] = {1, 2, 1};
    const double depths_in[] = {120.0, 300.0, 60.0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(set.curves[i].id, static_cast<int>(i) + 1);
        EXPECT_EQ(set.curves[i].soilType, types[i]);
        EXPECT_NEAR(set.curves[i].depth_in, depths_in[i], kTolerance);
    }
    EXPECT_NEAR(set.curves[0].fmax_psi, 0.3 * kPsiPerTsf, kTolerance);
    EXPECT_NEAR(set.curves[1].fmax_psi, 0.6 * kPsiPerTsf, kTolerance);
    // Sand shape: the last point at 10 % of the diameter.
    EXPECT_NEAR(set.curves[0].z_in.back(), 3.6, kTolerance);
    EXPECT_NEAR(set.curves[1].z_in.back(), 0.72, kTolerance);
}

TEST(AdditionalTzCurves, DepthBelowTheProfileStopsWithCodeTwo) {
    const LoadTransferInput input = loadTransferInput(test::uniformSoilShaft(2));
    const SideCurveSet set =
        buildAdditionalCurves(input, {10.0, 45.0, 20.0}, CurveKind::LowerBound);
    ASSERT_TRUE(set.error);
    EXPECT_EQ(set.error->code, ResultCode::SideCurveBeyondStrengthProfile);
    // The curve at 10 ft is kept before the failing depth of 45 ft, which appears in the message
    // as 540 in (45 × 12).
    EXPECT_EQ(set.curves.size(), 1u);
    EXPECT_EQ(set.error->lines.back(),
              "     THE VALUE OF X = 0.540E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
}
