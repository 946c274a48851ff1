/*
 * Checks tipResistance for each soil family against hand-computed tip forces. It covers sand by
 * blow count or friction angle with the IMOD diameter and embedment reductions, clay and shale by
 * Nc and strength, strong-rock sockets, and decomposed and weak rock. It then covers the
 * end-bearing limit, the KCYCL 2 case and degenerate inputs. The helpers build a LayerEnd holding
 * only the fields one rule reads plus an unlimited maxEndBearing, and a TipConditions with only
 * type, depth and diameter set. Each test then changes one input and traces its effect on Qb_tons,
 * Nc, area_ft2 or warnings.
 */
#include "capacity/tip_resistance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::capacity;
using qarvo::input::LayerEnd;

namespace {

// Circle area with pi/4 taken as 0.7854, used to turn an expected unit stress in tsf into tons; D
// 3 ft gives 7.0686 ft2 and D 4 ft gives 12.566 ft2.
double area(double D_ft) {
    return 0.7854 * D_ft * D_ft;
}

// Only soil type, depth and tip diameter are set; every other condition keeps the value the type
// gives it, so each test sets just the switch it exercises.
TipConditions tip(SoilType type, double z_ft, double D_ft) {
    TipConditions c;
    c.soilType = type;
    c.z_ft = z_ft;
    c.tipDiameter_ft = D_ft;
    return c;
}

// A maxEndBearing of 1e10 psf never binds, so the compared Qb is the method's own value and not
// the limit's.
LayerEnd withBlowCount(double N) {
    LayerEnd layer;
    layer.blowCount = N;
    layer.maxEndBearing = 1e10;
    return layer;
}

// Cohesion is in psf; the expectations read 2000 psf as 1 tsf.
LayerEnd clay(double cu_psf) {
    LayerEnd layer;
    layer.cohesion = cu_psf;
    layer.maxEndBearing = 1e10;
    return layer;
}

// socket_ft is the socket diameter. Scaled by socketScale, it replaces the tip diameter for the
// area in the strong-rock branch.
LayerEnd rock(double rock_psf, double concrete_psf, double spacing_ft, double aperture_ft,
              double socket_ft) {
    LayerEnd layer;
    layer.rockStrength = rock_psf;
    layer.concreteStrength = concrete_psf;
    layer.discontinuitySpacing = spacing_ft;
    layer.discontinuityThickness = aperture_ft;
    layer.socketDiameter = socket_ft;
    layer.maxEndBearing = 1e10;
    return layer;
}

} // namespace

TEST(SandTip, BlowCountRuleForAllSandTypes) {
    struct Case {
        double N;
        double D_ft;
        double Qb_tons;
    };
    const Case cases[] = {
        {20, 3, 84.8232},
        {60, 3, 30 * area(3)},
        {50, 3, 30 * area(3)},
        {49, 3, 29.4 * area(3)},
    };
    for (SoilType type : {SoilType::Sand, SoilType::GravellySand, SoilType::Gravel})
        for (const Case& c : cases)
            EXPECT_NEAR(tipResistance(withBlowCount(c.N), tip(type, 30, c.D_ft)).Qb_tons, c.Qb_tons,
                        1e-6)
                << "N " << c.N;
}

// A zero blow count sends the sand rule to the friction angle, stored in radians. 33 degrees gives
// 2.667 x 3 = 8.001 tsf, 38 gives 16 + 2.8 x 2 = 21.6 tsf, and 45 takes the 30 tsf cap.
TEST(SandTip, FrictionAngleRuleWithoutBlowCount) {
    struct Case {
        double phi_deg;
        double Qb_tons;
    };
    const Case cases[] = {
        {30, 0.00001}, // not multiplied by the area
        {33, 8.001 * area(3)},
        {38, 21.6 * area(3)},
        {45, 30 * area(3)},
    };
    for (const Case& c : cases) {
        TipConditions cond = tip(SoilType::Sand, 30, 3);
        cond.frictionAngle_rad = c.phi_deg / 57.29;
        EXPECT_NEAR(tipResistance(withBlowCount(0), cond).Qb_tons, c.Qb_tons, 1e-9) << c.phi_deg;
    }
}

// N 50 gives the 30 tsf cap. With IMOD 1, D 6 ft exceeds 4.17 ft, so 30 x 28.27 = 848.2 tons x
// 50/72 = 589.05. At z 40, below 10 D = 60, it is also multiplied by 40/60. IMOD 0 skips both
// factors.
TEST(SandTip, LargeDiameterAndEmbedmentFactorsWithImod) {
    struct Case {
        int IMOD;
        double D_ft;
        double z_ft;
        double Qb_tons;
    };
    const Case cases[] = {
        {1, 6, 80, 589.05},
        {1, 6, 40, 589.05 * 40 / 60},
        {1, 4, 80, 30 * area(4)},           // not wider than 4.17 ft
        {1, 4, 20, 30 * area(4) * 20 / 40}, // embedment factor alone
        {0, 6, 40, 30 * area(6)},
    };
    for (const Case& c : cases) {
        TipConditions cond = tip(SoilType::Sand, c.z_ft, c.D_ft);
        cond.IMOD = c.IMOD;
        EXPECT_NEAR(tipResistance(withBlowCount(50), cond).Qb_tons, c.Qb_tons, 1e-2)
            << "D " << c.D_ft << " z " << c.z_ft;
    }
}

// With D 4 ft, z 20 ft is r = 5, so the deep Nc holds in every case but the last. 2000 psf is 1
// tsf, giving 9 x 1 x 12.566 = 113.1 tons. 400, 750 and 1500 psf fall in the lower Nc bands, at
// 6.5, 7.25 and 8.5.
TEST(ClayTip, BearingFactorByStrengthAndEmbedment) {
    struct Case {
        SoilType type;
        double cu_psf;
        double z_ft;
        double Nc;
        double Qb_tons;
    };
    const double A = area(4);
    const Case cases[] = {
        {SoilType::Clay, 2000, 20, 9, 113.1},
        {SoilType::Clay, 12000, 20, 9, 40 * A},  // 54 tsf capped at 40
        {SoilType::Shale, 12000, 20, 9, 54 * A}, // no cap for shale
        {SoilType::Clay, 400, 20, 6.5, 6.5 * 0.2 * A},
        {SoilType::Clay, 750, 20, 7.25, 7.25 * 0.375 * A},
        {SoilType::Clay, 1500, 20, 8.5, 8.5 * 0.75 * A},
        {SoilType::Clay, 2000, 6, 9 * 2.0 / 3.0 * 1.25, 7.5 * A}, // r = 1.5: factor 0.833
    };
    for (const Case& c : cases) {
        TipConditions cond = tip(c.type, c.z_ft, 4);
        cond.cuGiven = true;
        const TipResistance r = tipResistance(clay(c.cu_psf), cond);
        EXPECT_NEAR(r.Nc, c.Nc, 1e-12) << "cu " << c.cu_psf;
        EXPECT_NEAR(r.Qb_tons, c.Qb_tons, 0.05) << "cu " << c.cu_psf;
    }
}

// The layer's Nc of 8 is ignored until ncGiven is set. Once it is set and the layer Nc drops to 0,
// the previousNc of 7 carries over.
TEST(ClayTip, GivenBearingFactorOrThePreviousDepthsOne) {
    LayerEnd layer = clay(2000);
    TipConditions cond = tip(SoilType::Clay, 20, 4);
    cond.cuGiven = true;
    cond.previousNc = 7.0;

    layer.bearingCoefficientNc = 8.0;
    EXPECT_DOUBLE_EQ(tipResistance(layer, cond).Nc, 9.0); // user gave none: depth rule
    cond.ncGiven = true;
    EXPECT_DOUBLE_EQ(tipResistance(layer, cond).Nc, 8.0);
    layer.bearingCoefficientNc = 0.0;
    EXPECT_DOUBLE_EQ(tipResistance(layer, cond).Nc, 7.0);
}

TEST(ClayTip, StrengthFromBlowCountWhenNoEndHasStrength) {
    LayerEnd layer = clay(0);
    layer.blowCount = 20; // 2 tsf; Nc 6.5 for the zero strength entered
    // cuGiven stays false, so strength comes from the blow count and not the zero cohesion.
    EXPECT_NEAR(tipResistance(layer, tip(SoilType::Clay, 20, 4)).Qb_tons, 6.5 * 2 * area(4), 1e-9);
}

// At z 80 ft and D 8 ft, a = 0.015 and b = 0.45 x sqrt(2) = 0.636, so the factor is 2.5/(1.44 +
// 1.59) = 0.8248. At 6.25 ft the base is not wider than the limit and the factor is 1.
TEST(ClayTip, LargeDiameterReduction) {
    TipConditions cond = tip(SoilType::Clay, 80, 8);
    cond.cuGiven = true;
    EXPECT_NEAR(tipResistance(clay(2000), cond).Qb_tons, 9 * area(8) * 0.824813, 1e-3);
    cond.tipDiameter_ft = 6.25;
    EXPECT_NEAR(tipResistance(clay(2000), cond).Qb_tons, 9 * area(6.25), 1e-9);
}

// The area must follow the 3 ft socket times socketScale, not the 4 ft tip. Halving rock strength
// halves the StrongRock Qb (388.773 = 777.546 / 2). The StrongRockSideOrTip cases with weaker rock
// or weaker concrete expect no tip, and no case may warn.
TEST(StrongRockTip, SpacingCoefficientOverTheSocketArea) {
    struct Case {
        SoilType type;
        double rock_psf;
        double concrete_psf;
        double socketScale;
        double Qb_tons;
    };
    const Case cases[] = {
        {SoilType::StrongRock, 200000, 500000, 1.0, 777.546},
        {SoilType::StrongRock, 200000, 500000, 1.5, 1643.4495},
        {SoilType::StrongRock, 100000, 500000, 1.0, 388.773},
        {SoilType::StrongRockSideOrTip, 200000, 500000, 1.0, 777.546},
        {SoilType::StrongRockSideOrTip, 100000, 500000, 1.0, 0.0},
        {SoilType::StrongRockSideOrTip, 200000, 100000, 1.0, 0.0}, // concrete governs the test
    };
    for (const Case& c : cases) {
        TipConditions cond = tip(c.type, 40, 4);
        cond.socketScale = c.socketScale;
        const TipResistance r = tipResistance(rock(c.rock_psf, c.concrete_psf, 2, 0, 3), cond);
        EXPECT_NEAR(r.Qb_tons, c.Qb_tons, 1e-3) << "qu " << c.rock_psf;
        EXPECT_NEAR(r.area_ft2, area(3 * c.socketScale), 1e-12);
        EXPECT_TRUE(r.warnings.empty());
    }
}

// Each degenerate spacing, aperture or socket diameter must give exactly one warning containing
// the listed text, and the expected Qb. A zero socket diameter falls back to the 4 ft tip
// diameter.
TEST(StrongRockTip, DegenerateSocketValuesTakeTheirLimits) {
    struct Case {
        double spacing_ft;
        double aperture_ft;
        double socket_ft;
        double Qb_tons;
        const char* warning;
    };
    const double closedJoints = 100 * 2.3562 * 9 * 0.3;
    const Case cases[] = {
        {0, 0, 3, closedJoints, "spacing of discontinuities of 0 ft is not positive"},
        {0, 0.01, 3, 0, "spacing of discontinuities of 0 ft"},
        {2, -0.01, 3, 777.546, "thickness of discontinuities of -0.01 ft is negative"},
        {2, 0, 0, 100 * 2.3562 * 16 * (3 + 0.5) / 10,
         "socket diameter of 0 ft is below 0.001 ft; 4 ft is used"},
    };
    for (const Case& c : cases) {
        const TipResistance r =
            tipResistance(rock(200000, 500000, c.spacing_ft, c.aperture_ft, c.socket_ft),
                          tip(SoilType::StrongRock, 40, 4));
        EXPECT_NEAR(r.Qb_tons, c.Qb_tons, 1e-3) << c.warning;
        ASSERT_EQ(r.warnings.size(), 1u) << c.warning;
        EXPECT_NE(r.warnings[0].find(c.warning), std::string::npos) << r.warnings[0];
    }
}

// Decomposed rock takes its force from the decomposedRock values. Weak rock passes
// weakRockTipForce_tons through unchanged, with a zero blow count.
TEST(IntermediateTip, DecomposedAndWeakRock) {
    TipConditions cond = tip(SoilType::DecomposedRock, 20, 3);
    cond.decomposedRock = {2088, 50, 2};
    EXPECT_NEAR(tipResistance(withBlowCount(50), cond).Qb_tons, 44.87865, 1e-4);
    cond = tip(SoilType::WeakRock, 20, 3);
    cond.weakRockTipForce_tons = 120;
    EXPECT_DOUBLE_EQ(tipResistance(withBlowCount(0), cond).Qb_tons, 120);
}

// Sand with D 3 ft at z 30 ft. N 30 gives 18 tsf, cut to the 10 tsf limit of 20000 psf, and N 10
// gives 6 tsf, under it. A limit of -10000 psf fixes the stress at 5 tsf even though the method
// gives 6. KCYCL 2 then zeroes each case.
TEST(TipLimits, EndBearingLimitThenUplift) {
    struct Case {
        double N;
        double max_psf;
        double Qb_tons;
    };
    const Case cases[] = {
        {30, 20000, 10 * area(3)}, // 18 tsf limited to 10
        {10, 20000, 6 * area(3)},  // below the limit
        {10, -10000, 5 * area(3)}, // negative: the tip resistance is that value
        {10, 1e10, 6 * area(3)},
    };
    for (const Case& c : cases) {
        LayerEnd layer = withBlowCount(c.N);
        layer.maxEndBearing = c.max_psf;
        TipConditions cond = tip(SoilType::Sand, 30, 3);
        EXPECT_NEAR(tipResistance(layer, cond).Qb_tons, c.Qb_tons, 1e-9) << c.max_psf;
        cond.KCYCL = 2;
        EXPECT_EQ(tipResistance(layer, cond).Qb_tons, 0.0);
    }
    // Strong rock limits over the socket area.
    LayerEnd socket = rock(200000, 500000, 2, 0, 3);
    // 10 tsf acts over area(3), the socket, not area(4), the tip.
    socket.maxEndBearing = 20000;
    EXPECT_NEAR(tipResistance(socket, tip(SoilType::StrongRock, 40, 4)).Qb_tons, 10 * area(3),
                1e-9);
}

// The layer carries inputs for every method at once, so each code from 1 to 9 must give a positive
// tip before KCYCL is set to 2.
TEST(TipLimits, UpliftGivesNoTipForAnyType) {
    for (int code = 1; code <= 9; ++code) {
        LayerEnd layer = rock(200000, 500000, 2, 0, 3);
        layer.blowCount = 30;
        layer.cohesion = 2000;
        TipConditions cond = tip(static_cast<SoilType>(code), 40, 4);
        cond.cuGiven = true;
        cond.decomposedRock = {2088, 50, 2};
        cond.weakRockTipForce_tons = 120;
        EXPECT_GT(tipResistance(layer, cond).Qb_tons, 0.0) << code;
        cond.KCYCL = 2;
        EXPECT_EQ(tipResistance(layer, cond).Qb_tons, 0.0) << code;
    }
}

// Zero, small negative and large negative values go into every numeric input for each type, with
// diameters of 0 and 8 ft; depth is 0 only with the zero value. cuGiven and ncGiven are on for the
// negative values, so the clay branch reads the negative cohesion and the given Nc. Qb must stay
// finite and not negative, and Nc finite.
TEST(TipGuards, DegenerateInputsGiveFiniteNonNegativeResults) {
    for (double value : {0.0, -1.0, -1e6}) {
        LayerEnd layer;
        layer.blowCount = layer.cohesion = layer.rockStrength = layer.concreteStrength = value;
        layer.discontinuitySpacing = layer.discontinuityThickness = layer.socketDiameter = value;
        layer.bearingCoefficientNc = value;
        for (int code = 1; code <= 9; ++code) {
            for (double D_ft : {0.0, 8.0}) {
                TipConditions cond =
                    tip(static_cast<SoilType>(code), value == 0.0 ? 0.0 : 10.0, D_ft);
                cond.frictionAngle_rad = value;
                cond.cuGiven = value != 0.0;
                cond.ncGiven = value != 0.0;
                cond.socketScale = value;
                cond.IMOD = 1;
                cond.decomposedRock = {value, value, value};
                cond.weakRockTipForce_tons = value;
                const TipResistance r = tipResistance(layer, cond);
                EXPECT_TRUE(std::isfinite(r.Qb_tons) && r.Qb_tons >= 0.0)
                    << "type " << code << " value " << value << " D " << D_ft;
                EXPECT_TRUE(std::isfinite(r.Nc));
            }
        }
    }
}

// The full message is compared: the name, the value with its unit, then the reason passed to
// warnValue.
TEST(TipGuards, ZeroDiameterIsReported) {
    const TipResistance r = tipResistance(withBlowCount(20), tip(SoilType::Sand, 30, 0));
    EXPECT_EQ(r.Qb_tons, 0.0);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0],
              "tip diameter of 0 ft is not positive; the shaft gives no tip resistance");
}
