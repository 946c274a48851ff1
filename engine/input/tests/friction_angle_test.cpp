/*
 * Checks the blow-count-to-friction-angle lookup across low, middle and high overburden, the 20
 * psi boundary and negative input.
 */
#include "input/friction_angle.h"

#include <gtest/gtest.h>

using qarvo::input::frictionAngleFromBlowCount_deg;

namespace {

// Rows give overburden in psi; multiplying by 144 gives the psf that the function takes.
constexpr double kPsfPerPsi = 144.0;

struct Case {
    double N;
    double p_psi; // overburden σ'v / 144
    double phi_deg;
};

void expectAngles(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_NEAR(frictionAngleFromBlowCount_deg(c.N, c.p_psi * kPsfPerPsi), c.phi_deg, 1e-9)
            << "N = " << c.N << ", p = " << c.p_psi << " psi";
}

} // namespace

// At zero stress, 3, 10 and 20 blows give 33, 38 and 45, and the angle holds at 45 above that; 10
// psi lowers each of these but still reaches 45 by 55 blows.
TEST(FrictionAngleFromBlowCount, LowOverburdenBlendsCurveCTowardCurveB) {
    expectAngles({
        {0, 0, 0},
        {3, 0, 33},
        {10, 0, 38},
        {20, 0, 45},
        {30, 0, 45},
        {60, 0, 45},
        {3, 10, 31.5},
        {10, 10, 35},
        {12.5, 10, 36.5},
        {30, 10, 42},
        {55, 10, 45},
        {56, 10, 45},
    });
}

TEST(FrictionAngleFromBlowCount, OverburdenOfTwentyPsiBelongsToTheLowRange) {
    // The low-range rules at p = 20 give curve B, and 30 below six blows.
    expectAngles({{3, 20, 30}, {10, 20, 32}, {20, 20, 36}, {30, 20, 39}, {60, 20, 45}});
}

// Four blows give 20 degrees but six give 30, the steepest rise in any table here.
TEST(FrictionAngleFromBlowCount, MiddleOverburdenBlendsCurveBTowardCurveA) {
    expectAngles({
        {4, 30, 20},
        {6, 30, 30},
        {8, 30, 31},
        {10, 30, 31.5},
        {20, 30, 35},
        {55, 30, 42},
        {70, 30, 43.5},
        {90, 30, 44.5},
        {95, 30, 45},
    });
}

// 20 blows give 34 at 40 psi and at 60 psi, so stress above 40 psi lowers the angle no further.
TEST(FrictionAngleFromBlowCount, OverburdenOfFortyPsiAndMoreReadsCurveA) {
    expectAngles({
        {5, 40, 15},
        {10, 40, 30},
        {20, 40, 34},
        {57.5, 40, 39.5},
        {90, 40, 44},
        {95, 40, 45},
        {20, 60, 34},
        {12.5, 80, 31.5},
    });
}

TEST(FrictionAngleFromBlowCount, NegativeBlowCountOrStressCountsAsZero) {
    EXPECT_DOUBLE_EQ(frictionAngleFromBlowCount_deg(-5, 1440),
                     frictionAngleFromBlowCount_deg(0, 1440));
    // A stress read as zero yields 38, the zero-stress angle for 10 blows.
    EXPECT_DOUBLE_EQ(frictionAngleFromBlowCount_deg(10, -1000), 38.0);
}
