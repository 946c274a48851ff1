#include "input/effective_stress.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qarvo::input;

namespace {

Layer weighedLayer(double top_ft, double bottom_ft, double gammaTop_pcf, double gammaBottom_pcf) {
    Layer layer;
    layer.type = 2;
    layer.top_ft = top_ft;
    layer.bottom_ft = bottom_ft;
    layer.ends[0].unitWeight = gammaTop_pcf;
    layer.ends[1].unitWeight = gammaBottom_pcf;
    return layer;
}

const std::vector<Layer> kUniform = {weighedLayer(0, 20, 120, 120)};

// Two layers whose boundary at 5.25 ft falls inside the slice 5..6 ft, both
// with a gradient, water table at 2.5 ft:
//   upper layer gamma = 100 + 2 z      (100 at 0 ft, 110.5 at 5.25 ft)
//   lower layer gamma = 120 + (z - 5.25) (120 at 5.25 ft, 130 at 15.25 ft)
const std::vector<Layer> kSplit = {weighedLayer(0, 5.25, 100, 110.5),
                                   weighedLayer(5.25, 15.25, 120, 130)};
constexpr double kSplitWaterTable_ft = 2.5;

constexpr double kTolerance_psf = 1e-9;

} // namespace

TEST(EffectiveVerticalStress, DepthIsCutToWholeFeet) {
    struct Case {
        double z_ft;
        double expected_psf;
    };
    const Case cases[] = {
        {-3.0, 0.0}, {0.0, 0.0}, {0.9, 0.0}, {1.0, 120.0}, {1.99, 120.0}, {10.7, 1200.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(effectiveVerticalStress_psf(kUniform, 100.0, c.z_ft), c.expected_psf,
                    kTolerance_psf)
            << "z = " << c.z_ft;
}

TEST(EffectiveVerticalStress, WaterTableSubmergesTheSlicesBelowIt) {
    struct Case {
        double waterTable_ft;
        double expected_psf; // at 10 ft in 120 pcf soil
    };
    const Case cases[] = {
        {0.0, 10 * (120 - 62.4)},          // every slice submerged
        {5.0, 5 * 120 + 5 * (120 - 62.4)}, // the slice ending at 5 ft is above it
        {4.5, 4 * 120 + 6 * (120 - 62.4)},
        {100.0, 10 * 120}, // below the profile: none submerged
    };
    for (const Case& c : cases)
        EXPECT_NEAR(effectiveVerticalStress_psf(kUniform, c.waterTable_ft, 10.0), c.expected_psf,
                    kTolerance_psf)
            << "water table " << c.waterTable_ft;
}

TEST(EffectiveVerticalStress, SliceCrossingALayerBottomIsSplitByHand) {
    // Slices (lower depth d, unit weight at d, less 62.4 below 2.5 ft):
    //   1: 102   2: 104   3: 106-62.4   4: 108-62.4   5: 110-62.4
    //   6: 0.25 x 112 (upper line extended to 6 ft) + 0.75 x 120.75 - 62.4 = 56.1625
    //   7: 121.75 - 62.4
    struct Case {
        double z_ft;
        double expected_psf;
    };
    const Case cases[] = {
        {2.0, 206.0}, {5.0, 342.8}, {5.9, 342.8}, {6.0, 398.9625}, {7.0, 458.3125},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(effectiveVerticalStress_psf(kSplit, kSplitWaterTable_ft, c.z_ft),
                    c.expected_psf, kTolerance_psf)
            << "z = " << c.z_ft;
}

TEST(EffectiveVerticalStress, BelowTheProfileTheDeepestUnitWeightContinues) {
    const std::vector<Layer> layers = {weighedLayer(0, 2.5, 100, 100),
                                       weighedLayer(2.5, 4.0, 110, 130)};
    // 1, 2: 100; 3: 0.5 x 100 + 0.5 x (110 + 20 x 0.5/1.5); 4: 130; 5, 6: 130 held.
    const double slice3 = 0.5 * 100 + 0.5 * (110 + 20.0 / 3.0);
    EXPECT_NEAR(effectiveVerticalStress_psf(layers, 50.0, 6.0), 200 + slice3 + 3 * 130,
                kTolerance_psf);
}

TEST(EffectiveVerticalStress, ProfileWithoutLayersHasNoStress) {
    EXPECT_EQ(effectiveVerticalStress_psf({}, 0.0, 10.0), 0.0);
}

TEST(EffectiveStressProfile, RunningSumAgreesWithTheDirectSumInAnyOrder) {
    EffectiveStressProfile profile(kSplit, kSplitWaterTable_ft);
    const double depths_ft[] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 15, 16, 20, 3.5, 0.5, 19.2};
    for (double z : depths_ft)
        EXPECT_NEAR(profile.at_psf(z), effectiveVerticalStress_psf(kSplit, kSplitWaterTable_ft, z),
                    kTolerance_psf)
            << "z = " << z;
}
