/*
 * Exercises unitSideResistance for every soil type, plus the beta estimates from input. The
 * helpers build a SideConditions with the water table at 1000 ft, out of reach, and a 4 ft shaft,
 * plus LayerEnd values for sand, clay and rock. Each test varies one rule and checks the unit side
 * resistance in tsf, the side coefficient, the perimeter and the warnings. Expected values use
 * 57.29 degrees per radian and 3.142 for π.
 */
#include "capacity/side_resistance.h"
#include "input/estimated_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::capacity;
using qarvo::input::LayerEnd;
using qarvo::input::gravelBetaEstimate;
using qarvo::input::gravellySandBetaEstimate;
using qarvo::input::sandBetaEstimate;

namespace {

constexpr double kTol_tsf = 1e-3;

SideConditions at(SoilType type, double z_ft, double sigmaV_psf) {
    SideConditions c;
    c.soilType = type;
    c.z_ft = z_ft;
    c.sigmaV_psf = sigmaV_psf;
    // A water table at 1000 ft keeps every test depth above it, so the unit weight is not reduced
    // by 62.4 pcf.
    c.waterTable_ft = 1000.0;
    // A 4 ft shaft gives the perimeter of 3.142 × 4 = 12.568 ft that the perimeter checks expect.
    c.shaftDiameter_ft = 4.0;
    return c;
}

SideConditions sand(SandMethod method, double parameter, double sigmaV_psf) {
    SideConditions c = at(SoilType::Sand, 50.0, sigmaV_psf);
    c.sandMethod = method;
    c.methodParameter = parameter;
    return c;
}

LayerEnd sandLayer(double phi_deg, double delta_deg, double N) {
    LayerEnd layer;
    layer.unitWeight = 120.0;
    layer.frictionAngle = phi_deg;
    layer.interfaceAngle = delta_deg;
    layer.blowCount = N;
    return layer;
}

LayerEnd clayLayer(double cu_psf, double N) {
    LayerEnd layer;
    layer.unitWeight = 120.0;
    layer.cohesion = cu_psf;
    layer.blowCount = N;
    return layer;
}

// The default 3 ft socket gives a perimeter of 9.426 ft.
LayerEnd rockLayer(double rock_psf, double concrete_psf, double socket_ft = 3.0) {
    LayerEnd layer;
    layer.rockStrength = rock_psf;
    layer.concreteStrength = concrete_psf;
    layer.socketDiameter = socket_ft;
    return layer;
}

Loading uplift(double RCYCL, double RATIO) {
    // Code 2 marks uplift, where a default Loading is compression. RCYCL scales the result, and
    // RATIO counts only when it is above 1.
    return {2, RCYCL, RATIO};
}

} // namespace

// Example: 1.0 × 2000 psf × tan 30° (0.5774) / 2000 = 0.577 tsf.
TEST(SandSide, KoMethodIsKoTimesStressTimesTanDelta) {
    const SideResistance r =
        unitSideResistance(sandLayer(30, 30, 0), sand(SandMethod::Ko, 1.0, 2000.0));
    EXPECT_NEAR(r.f_tsf, 0.577, kTol_tsf);
    EXPECT_DOUBLE_EQ(r.sideCoefficient, 1.0);
    EXPECT_NEAR(r.interfaceAngle_rad, 30.0 / 57.29, 1e-12);
    EXPECT_NEAR(r.perimeter_ft, 3.142 * 4.0, 1e-12);
    EXPECT_TRUE(r.warnings.empty());
}

// A friction angle of 0 makes the blow count set both angles, so the 12° interface angle is
// dropped. 1440 psf is 10 psi, and 1440 × tan 35° / 2000 = 0.5042.
TEST(SandSide, WithoutAngleBothAnglesComeFromBlowCount) {
    // N = 10 at p = 10 psi gives 35 degrees, used for φ and δ alike.
    const SideResistance r =
        unitSideResistance(sandLayer(0, 12, 10), sand(SandMethod::Ko, 1.0, 1440.0));
    EXPECT_NEAR(r.frictionAngle_rad * 57.29, 35.0, 1e-9);
    EXPECT_NEAR(r.interfaceAngle_rad, r.frictionAngle_rad, 1e-15);
    EXPECT_NEAR(r.f_tsf, 0.5042, 1e-4);
}

TEST(SandSide, BetaMethodUsesMidIncrementStressAndCap) {
    struct Case {
        double beta;
        double waterTable_ft;
        double sigmaV_psf;
        double f_tsf;
    };
    // The stress at the middle of the increment takes half a foot of unit weight off: 6060 − 60 =
    // 6000, and below the water table 6028.8 − (120 − 62.4) / 2 = 6000. Then 0.8 × 6000 / 2000 =
    // 2.4, capped at 2.1, and 0.5 gives 1.5.
    const Case cases[] = {
        {0.8, 1000.0, 6060.0, 2.1}, // σ'mid 6000: 2.4 capped at 2.1
        {0.5, 1000.0, 6060.0, 1.5}, // above the water table: less γ / 2
        {0.5, 10.0, 6028.8, 1.5},   // below it: less (γ − 62.4) / 2
    };
    for (const Case& c : cases) {
        SideConditions cond = sand(SandMethod::Beta, c.beta, c.sigmaV_psf);
        cond.waterTable_ft = c.waterTable_ft;
        const SideResistance r = unitSideResistance(sandLayer(32, 32, 20), cond);
        EXPECT_NEAR(r.f_tsf, c.f_tsf, 1e-9) << "beta " << c.beta;
        EXPECT_DOUBLE_EQ(r.sideCoefficient, c.beta);
    }
}

// The arguments are the depth in feet and the blow count; values past the limit are clamped to
// 0.25.
TEST(SandSide, BetaLeftZeroIsEstimatedAtTheDepth) {
    EXPECT_NEAR(sandBetaEstimate(16.0, 30.0), 0.96, 1e-12);
    EXPECT_NEAR(sandBetaEstimate(16.0, 10.0), 0.64, 1e-12);
    EXPECT_NEAR(sandBetaEstimate(100.0, 30.0), 0.25, 1e-12); // 0.15 before the limit
    EXPECT_NEAR(sandBetaEstimate(0.0, 0.0), 1.2, 1e-12);     // no N: no reduction
    SideConditions cond = sand(SandMethod::Beta, 0.0, 2000.0);
    cond.z_ft = 16.0;
    cond.betaLeftZero = true;
    const SideResistance r = unitSideResistance(sandLayer(32, 32, 30), cond);
    EXPECT_NEAR(r.sideCoefficient, 0.96, 1e-12);
    // The estimate replaces the zero parameter: 0.96 × (2000 − 120 / 2) / 2000 = 0.9312 tsf.
    EXPECT_NEAR(r.f_tsf, 0.96 * (2000.0 - 60.0) / 2000.0, 1e-12);
}

TEST(SandSide, ChenKulhawyOverconsolidationFromBlowCountAtTheDepth) {
    struct Case {
        double N;
        double m;
        double sigmaV_psf;
        double K;
    };
    // With no blow count, K falls to 1 − sin 30°. A large OCR is capped at the passive coefficient
    // tan²(45° + 15°) ≈ 3, off slightly through 57.29.
    const Case cases[] = {
        {20, 0.5, 2000, 0.745529}, // OCR 2.2235
        {0, 0.5, 2000, 0.499959},  // no blow count: OCR 1, K = 1 − sin φ
        {50, 1.0, 100, 3.001464},  // OCR 497: limited to the passive coefficient
    };
    for (const Case& c : cases) {
        LayerEnd layer = sandLayer(30, 30, c.N);
        const SideResistance r =
            unitSideResistance(layer, sand(SandMethod::ChenKulhawy, c.m, c.sigmaV_psf));
        EXPECT_NEAR(r.sideCoefficient, c.K, 1e-5) << "N " << c.N;
        EXPECT_NEAR(r.f_tsf, r.sideCoefficient * c.sigmaV_psf * std::tan(30 / 57.29) / 2000, 1e-12);
    }
}

TEST(ClaySide, AlphaTimesStrengthOrStrengthFromBlowCount) {
    struct Case {
        SoilType type;
        double cu_psf;
        double N;
        double f_tsf;
        bool warning;
    };
    // Each case reaches f = 0.55 × 2000 / 2000. Clay with no cu uses 200 N = 2000 psf and sets the
    // flag; shale uses 2000 N / 53 = 2000 psf without it.
    const Case cases[] = {
        {SoilType::Clay, 2000, 10, 0.55, false},
        {SoilType::Clay, 0, 10, 0.55, true},   // cu = 200 N
        {SoilType::Shale, 0, 53, 0.55, false}, // cu = 2000 N / 53, no message
        {SoilType::Shale, 2000, 0, 0.55, false},
    };
    for (const Case& c : cases) {
        SideConditions cond = at(c.type, 20, 2000);
        cond.methodParameter = 0.55;
        const SideResistance r = unitSideResistance(clayLayer(c.cu_psf, c.N), cond);
        EXPECT_NEAR(r.f_tsf, c.f_tsf, 1e-12) << "cu " << c.cu_psf;
        EXPECT_EQ(r.clayStrengthFromBlowCount, c.warning) << "cu " << c.cu_psf;
    }
}

TEST(StrongRockSide, StrengthRulesAndTheEndBearingRock) {
    struct Case {
        SoilType type;
        double rock_psf;
        double concrete_psf;
        Loading loading;
        double coefficient;
        double f_tsf;
    };
    const Loading compression{};
    // Example: 57600 psf is 20 psi, 20 × 144 = 2880 psf, and 2.5 × 2880 / 2000 = 3.6. At 150000
    // psf, √(150000 / 144) × 144 ≈ 4647.6, giving 5.8095. Type 4 rock above 1000 psi keeps the 2.5
    // coefficient but gives 0 in compression. It keeps its side resistance in uplift with RCYCL 1,
    // and at 100000 psf, below the limit.
    const Case cases[] = {
        {SoilType::StrongRock, 40320, 500000, compression, 0.15, 3.024},
        {SoilType::StrongRock, 57600, 500000, compression, 2.5, 3.6},
        {SoilType::StrongRock, 500000, 57600, compression, 2.5, 3.6}, // concrete governs
        {SoilType::StrongRock, 150000, 500000, compression, 2.5, 5.809475},
        {SoilType::StrongRockSideOrTip, 150000, 500000, compression, 2.5, 0.0},
        {SoilType::StrongRockSideOrTip, 150000, 500000, uplift(1.0, 0.0), 2.5, 5.809475},
        {SoilType::StrongRockSideOrTip, 100000, 500000, compression, 2.5,
         2.5 * std::sqrt(100000 / 144.0) * 144 / 2000},
    };
    for (const Case& c : cases) {
        SideConditions cond = at(c.type, 40, 4000);
        cond.loading = c.loading;
        const SideResistance r = unitSideResistance(rockLayer(c.rock_psf, c.concrete_psf), cond);
        EXPECT_DOUBLE_EQ(r.sideCoefficient, c.coefficient) << "qu " << c.rock_psf;
        EXPECT_NEAR(r.f_tsf, c.f_tsf, 1e-6) << "qu " << c.rock_psf;
    }
}

TEST(StrongRockSide, SocketPerimeterFallsBackToTheShaft) {
    const SideConditions cond = at(SoilType::StrongRock, 40, 4000);
    // A 3 ft socket gives 9.426 ft. A socket as small as 0.0005 ft falls back to the 4 ft shaft,
    // giving 12.568.
    EXPECT_NEAR(unitSideResistance(rockLayer(57600, 500000, 3.0), cond).perimeter_ft, 9.426, 1e-12);
    EXPECT_NEAR(unitSideResistance(rockLayer(57600, 500000, 0.0005), cond).perimeter_ft, 12.568,
                1e-12);
}

TEST(GravellySide, BetaEstimatesInMetres) {
    const double tenMetres_ft = 10.0 / 0.3048;
    // The estimates take feet and work in metres, so 10 m is passed as 10 / 0.3048 ft. Gravel is
    // held between 0.25 and 3.0, and gravelly sand at most 1.8.
    EXPECT_NEAR(gravelBetaEstimate(tenMetres_ft), 1.45, 5e-3);
    EXPECT_NEAR(gravellySandBetaEstimate(tenMetres_ft), 1.156488, 1e-6);
    EXPECT_DOUBLE_EQ(gravelBetaEstimate(0.5 / 0.3048), 3.0); // 3.26 before the limit
    EXPECT_DOUBLE_EQ(gravelBetaEstimate(40 / 0.3048), 0.25); // 0.11 before the limit
    EXPECT_DOUBLE_EQ(gravellySandBetaEstimate(0.0), 1.8);    // 2.0 before the limit
    EXPECT_DOUBLE_EQ(gravellySandBetaEstimate(60 / 0.3048), 0.25);
}

TEST(GravellySide, GravelIsNotCappedAndGravellySandIs) {
    LayerEnd layer;
    layer.unitWeight = 120;
    layer.beta = 3.0;
    // β 3 on a mid-increment stress of 6060 − 60 = 6000 psf gives 9.0 tsf for gravel. Gravelly
    // sand is capped at 2.1.
    SideConditions cond = at(SoilType::Gravel, 50, 6060);
    EXPECT_NEAR(unitSideResistance(layer, cond).f_tsf, 9.0, 1e-12);
    cond.soilType = SoilType::GravellySand;
    EXPECT_NEAR(unitSideResistance(layer, cond).f_tsf, 2.1, 1e-12);
    cond.soilType = SoilType::Gravel;
    cond.betaLeftZero = true;
    cond.z_ft = 10.0 / 0.3048;
    // With betaLeftZero set, the depth estimate at 10 m replaces the given β of 3.
    EXPECT_NEAR(unitSideResistance(layer, cond).sideCoefficient, 1.45321, 1e-5);
}

TEST(IntermediateSide, BaseStressOverTwoThousand) {
    SideConditions cond = at(SoilType::WeakRock, 40, 4000);
    // Weak rock takes the base stress over 2000: 4000 / 2000 = 2.0 tsf. RCYCL 0.5 halves it, since
    // RATIO 0 adds no bell factor.
    cond.weakRockBaseStress_psf = 4000;
    EXPECT_NEAR(unitSideResistance(LayerEnd{}, cond).f_tsf, 2.0, 1e-12);
    cond.loading = uplift(0.5, 0);
    EXPECT_NEAR(unitSideResistance(LayerEnd{}, cond).f_tsf, 1.0, 1e-12);

    cond = at(SoilType::DecomposedRock, 20, 2088);
    cond.decomposedRock = {2088, 50, 2};
    // Decomposed rock takes the side stress of its state, 2199.806 psf, over 2000.
    EXPECT_NEAR(unitSideResistance(LayerEnd{}, cond).f_tsf, 2199.806 / 2000, 1e-6);
}

TEST(SideUplift, BaseStressTakesBellRatioButBetaRulesOnlyTheReduction) {
    struct Case {
        SideConditions cond;
        LayerEnd layer;
        double compression_tsf;
        double factor;
    };
    SideConditions ko = sand(SandMethod::Ko, 1.0, 2000);
    SideConditions beta = sand(SandMethod::Beta, 0.5, 2060);
    SideConditions clay = at(SoilType::Clay, 20, 2000);
    clay.methodParameter = 0.55;
    // Ko and clay are multiplied by RCYCL × RATIO = 1.4 when RATIO is above 1, while β takes only
    // 0.7. The β case uses 2060 − 60 = 2000 psf, so 0.5 × 2000 / 2000 = 0.5.
    const Case cases[] = {
        {ko, sandLayer(30, 30, 0), 0.5774207, 0.7 * 2.0},
        {beta, sandLayer(30, 30, 0), 0.5, 0.7},
        {clay, clayLayer(2000, 0), 0.55, 0.7 * 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(unitSideResistance(c.layer, c.cond).f_tsf, c.compression_tsf, 1e-6);
        SideConditions lifted = c.cond;
        lifted.loading = uplift(0.7, 2.0);
        EXPECT_NEAR(unitSideResistance(c.layer, lifted).f_tsf, c.compression_tsf * c.factor, 1e-6);
        lifted.loading = uplift(0.7, 0.8); // a ratio not above 1 does not count
        EXPECT_NEAR(unitSideResistance(c.layer, lifted).f_tsf, c.compression_tsf * 0.7, 1e-6);
    }
}

TEST(SideLimit, MaximumSideFrictionCapsOnlyWhenGiven) {
    SideConditions cond = at(SoilType::Clay, 20, 2000);
    cond.methodParameter = 0.55;
    struct Case {
        double max_psf;
        double f_tsf;
    };
    // A cap of 1000 psf limits 0.55 tsf to 0.5 tsf; zero or negative caps are ignored.
    for (const Case c : {Case{1000, 0.5}, Case{1e10, 0.55}, Case{0, 0.55}, Case{-500, 0.55}}) {
        LayerEnd layer = clayLayer(2000, 0);
        layer.maxSideFriction = c.max_psf;
        EXPECT_NEAR(unitSideResistance(layer, cond).f_tsf, c.f_tsf, 1e-12) << c.max_psf;
    }
}

TEST(SideLimit, CoefficientNotPositiveGivesNothing) {
    // A coefficient of zero or below gives zero resistance without a warning.
    for (double coefficient : {0.0, -0.3}) {
        const SideResistance r =
            unitSideResistance(sandLayer(30, 30, 20), sand(SandMethod::Ko, coefficient, 2000));
        EXPECT_EQ(r.f_tsf, 0.0);
        EXPECT_TRUE(r.warnings.empty());
    }
}

TEST(SideGuards, NegativeResultIsZeroAndReported) {
    // An interface angle of −10° makes tan δ negative: 2000 × tan(−10°) / 2000 ≈ −0.176 tsf. This
    // is set to 0 and reported.
    const SideResistance r =
        unitSideResistance(sandLayer(30, -10, 20), sand(SandMethod::Ko, 1.0, 2000));
    EXPECT_EQ(r.f_tsf, 0.0);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("unit side resistance of -0."), std::string::npos)
        << r.warnings[0];
}

TEST(SideGuards, DegenerateInputsGiveFiniteNonNegativeResults) {
    const SoilType types[] = {SoilType::Sand,           SoilType::Clay,
                              SoilType::Shale,          SoilType::StrongRockSideOrTip,
                              SoilType::DecomposedRock, SoilType::WeakRock,
                              SoilType::StrongRock,     SoilType::GravellySand,
                              SoilType::Gravel};
    const SandMethod methods[] = {SandMethod::Ko, SandMethod::Beta, SandMethod::ChenKulhawy};
    // Each of the three values is applied to every layer field and condition, for all nine soil
    // types and three sand methods.
    for (double value : {0.0, -1.0, -1e6}) {
        LayerEnd layer;
        layer.unitWeight = layer.frictionAngle = layer.interfaceAngle = layer.blowCount = value;
        layer.cohesion = layer.rockStrength = layer.concreteStrength = value;
        layer.socketDiameter = layer.beta = value;
        for (SoilType type : types) {
            for (SandMethod method : methods) {
                SideConditions cond = at(type, 1.0, value);
                cond.sandMethod = method;
                // The method parameter takes the opposite sign, so the negative rounds pass a
                // positive parameter of 1 or 1e6 with negative soil data.
                cond.methodParameter = value == 0.0 ? 0.0 : -value;
                cond.betaLeftZero = value == 0.0;
                cond.loading = uplift(1.0, 2.0);
                cond.decomposedRock = {value, value, value};
                cond.weakRockBaseStress_psf = value;
                const SideResistance r = unitSideResistance(layer, cond);
                EXPECT_TRUE(std::isfinite(r.f_tsf) && r.f_tsf >= 0.0)
                    << "type " << static_cast<int>(type) << " value " << value;
                EXPECT_TRUE(std::isfinite(r.sideCoefficient) && std::isfinite(r.perimeter_ft));
            }
        }
    }
}

TEST(SideGuards, UnknownSoilTypeIsReported) {
    // A code outside 1 to 9 gives zero resistance and exactly one message.
    const SideResistance r = unitSideResistance(LayerEnd{}, at(static_cast<SoilType>(10), 5, 500));
    EXPECT_EQ(r.f_tsf, 0.0);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0],
              "soil type of 10 is not a type from 1 to 9; the layer gives no side resistance");
}
