/*
 * Checks valuesAt, which interpolates a layer's end values linearly by depth between its top and
 * bottom ends and extends them beyond either end. It keeps the top's interface condition and
 * returns top values for a layer without thickness.
 */
#include "input/layer_interpolation.h"

#include <gtest/gtest.h>

using namespace qarvo::input;

namespace {

// Type 6 layer whose ends differ in strength, diameter and interface condition but share the side
// limit and LRFD factor.
Layer weakRockLayer(double top_ft, double bottom_ft) {
    Layer layer;
    layer.type = 6;
    layer.top_ft = top_ft;
    layer.bottom_ft = bottom_ft;
    layer.ends[0] = {.rockStrength = 10000,
                     .socketDiameter = 3,
                     .interfaceCondition = 2,
                     .maxSideFriction = 1e10,
                     .lrfdSideFactor = 0.55};
    layer.ends[1] = {.rockStrength = 20000,
                     .socketDiameter = 4,
                     .interfaceCondition = 3,
                     .maxSideFriction = 1e10,
                     .lrfdSideFactor = 0.55};
    return layer;
}

} // namespace

TEST(ValuesAt, VariesLinearlyBetweenTheEndsAndExtendsBeyondThem) {
    const Layer layer = weakRockLayer(10, 20);
    struct Case {
        double z_ft;
        double rockStrength_psf;
        double socketDiameter_ft;
    };
    // The fraction is (z − 10) / 10: 12.5 gives 0.25, so 12500 psf and 3.25 ft; 21 gives 1.1, so
    // 21000 and 4.1; 9 gives −0.1.
    const Case cases[] = {
        {10, 10000, 3}, {12.5, 12500, 3.25}, {20, 20000, 4}, {21, 21000, 4.1}, {9, 9000, 2.9},
    };
    for (const Case& c : cases) {
        const LayerEnd values = valuesAt(layer, c.z_ft);
        EXPECT_NEAR(values.rockStrength, c.rockStrength_psf, 1e-9) << "z = " << c.z_ft;
        EXPECT_NEAR(values.socketDiameter, c.socketDiameter_ft, 1e-12) << "z = " << c.z_ft;
        EXPECT_EQ(values.maxSideFriction, 1e10);
        EXPECT_EQ(values.lrfdSideFactor, 0.55);
    }
}

TEST(ValuesAt, InterfaceConditionIndexIsNotInterpolated) {
    // At 19.9 ft, almost at the bottom, the index is still the top's 2.
    EXPECT_EQ(valuesAt(weakRockLayer(10, 20), 19.9).interfaceCondition, 2);
}

TEST(ValuesAt, LayerWithoutThicknessTakesItsTopValues) {
    // The depth equals the top in each case, so exact top values are expected even for the zero
    // span, where dividing by the thickness would give no number.
    for (double bottom_ft : {10.0, 10.0 + 1e-9, 8.0}) {
        const LayerEnd values = valuesAt(weakRockLayer(10, bottom_ft), 10.0);
        EXPECT_EQ(values.rockStrength, 10000) << "bottom " << bottom_ft;
        EXPECT_EQ(values.socketDiameter, 3) << "bottom " << bottom_ft;
    }
}
