/*
 * Tests the decomposed-rock state that feeds the side and tip calculations. These tests check
 * which effective stress decomposedRockState picks, that it falls back to DSTART for the socket
 * diameter, and the side stress and tip force built from the state. They also check the warnings
 * for a negative blow count and for a stress that is not positive, in the order they are issued.
 */
#include "capacity/decomposed_rock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qarvo::capacity;
using qarvo::input::LayerEnd;

namespace {

// The second layer runs from 10 to 30 ft, so its middle is at 20 ft, the depth passed to
// decomposedRockState below.
const std::vector<LayerUnitWeights> kProfile = {
    {0, 10, 100, 120},  // above: 110 pcf over 10 ft
    {10, 30, 130, 130}, // the decomposed rock layer, middle at 20 ft
};

DecomposedRockSite site(double proposedDepth_ft) {
    // The site's test comments fix 15 ft as the water table and 2.5 ft as DSTART, the diameter
    // used when the layer gives no socket.
    return {kProfile, 15.0, proposedDepth_ft, 2.5};
}

LayerEnd layer(double N, double socket_ft) {
    LayerEnd end;
    end.blowCount = N;
    end.socketDiameter = socket_ft;
    return end;
}

} // namespace

TEST(DecomposedRock, MidLayerStressBelowTheTipZoneAndLocalStressWithinIt) {
    struct Case {
        double proposedDepth_ft;
        double socket_ft;
        double stress_psf;
    };
    // Mid-layer stress: 1100 + 130 × 10 − 62.4 × 5 = 1100 + 1300 − 312 = 2088 psf. It applies only
    // while the proposed depth plus twice the socket stays at or above 20 ft.
    const Case cases[] = {
        // 110 × 10 + 130 × 20 / 2 less 62.4 × (20 − 15)
        {5, 2, 2088},
        {17, 2, 3000}, // 17 + 2 × 2 > 20: σ'v at the depth
        {16, 0, 2088}, // no socket: B = DSTART 2.5, 16 + 5 = 21 > 20 would apply
    };
    for (const Case& c : cases) {
        Warnings warnings;
        // The 20.0 is the depth, and 3000.0 is the local effective stress that is returned once
        // the tip zone reaches that depth.
        const DecomposedRockState state = decomposedRockState(
            layer(50, c.socket_ft), site(c.proposedDepth_ft), 20.0, 3000.0, warnings);
        // With no socket, B is 2.5 and 16 + 5 = 21 > 20, so the local 3000 psf is expected
        // whatever the table lists.
        const double expected = c.socket_ft > 0 ? c.stress_psf : 3000.0;
        EXPECT_NEAR(state.effectiveStress_psf, expected, 1e-9) << c.proposedDepth_ft;
        EXPECT_DOUBLE_EQ(state.socketDiameter_ft, c.socket_ft > 0 ? c.socket_ft : 2.5);
        EXPECT_TRUE(warnings.empty());
    }
}

TEST(DecomposedRock, SideStressAndTipForce) {
    // The fields are effective stress 2088 psf, blow count 50 and socket diameter 2 ft.
    const DecomposedRockState state{2088, 50, 2};
    EXPECT_NEAR(decomposedRockSideStress_psf(state), 2199.806, 1e-3);
    EXPECT_NEAR(decomposedRockTipForce_tons(state), 44.87865, 1e-4);
    // A zero blow count gives zero side stress and zero tip force, with no division error.
    const DecomposedRockState noBlows{2088, 0, 2};
    EXPECT_EQ(decomposedRockSideStress_psf(noBlows), 0.0);
    EXPECT_EQ(decomposedRockTipForce_tons(noBlows), 0.0);
}

TEST(DecomposedRock, StressNotPositiveOrNegativeBlowCountIsReported) {
    Warnings warnings;
    // A proposed depth of 40 ft lies below the middle of the layer, so the local stress of 0 is
    // taken, and the blow count of −3 is clamped to 0.
    const DecomposedRockState state =
        decomposedRockState(layer(-3, 2), site(40), 20.0, 0.0, warnings);
    EXPECT_EQ(state.effectiveStress_psf, 0.0);
    EXPECT_EQ(state.N, 0.0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "blow count of -3 is negative; 0 is used");
    EXPECT_EQ(warnings[1], "effective vertical stress of 0 psf is not positive; the layer gives no "
                           "side or tip resistance there");
    // A zero effective stress on its own, with N still 50, also gives nothing.
    EXPECT_EQ(decomposedRockSideStress_psf({0, 50, 2}), 0.0);
    EXPECT_EQ(decomposedRockTipForce_tons({0, 50, 2}), 0.0);
}
