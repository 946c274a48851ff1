/*
 * Tests the weak-rock socket method. It covers the chart readers (M, alpha, n, Em/Ei, Omega),
 * slump conversion, socket lengths and fluid-concrete depth, socketResponse's side and base terms,
 * and WeakRockCase::evaluate, which turns one depth increment into a side stress and a tip force.
 * A WeakRockCase keeps state across calls within one case: a running average of the core modulus,
 * and flags that let some range warnings reach rockMessageLines only once, while runNotesLines
 * repeats them every increment. A fresh WeakRockCase starts both anew. The expected values come
 * from the hand calculations written beside the tests.
 */
#include "capacity/weak_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qarvo::capacity;

namespace {

// Chart readings are plain table arithmetic, so they are compared almost exactly.
constexpr double kChartTolerance = 1e-12;
// The hand-checked chains of powers and logarithms are compared relative to the expected value.
constexpr double kRelativeTolerance = 1e-7;

// The tolerance is a fraction of the expected value, so an expected 0 allows no difference at all.
void expectRelative(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRelativeTolerance) << what;
}

// Sand from 0 to 20 ft over weak rock from 20 to 40 ft with a 3 ft socket.
const std::vector<SocketLayer> kSandOverWeakRock{
    {1, 0.0, 20.0, 0.0},
    {6, 20.0, 40.0, 3.0},
};

// A rough socket (interface condition 1) with RQD 100. The hand check below gives it fa = 0.5 x
// 41660 = 20830 psf and an Em equal to the 2000 tsf core modulus.
WeakRockValues roughRock() {
    WeakRockValues rock;
    rock.rockStrength_psf = 41660.0;
    rock.interfaceCondition = 1;
    rock.concreteSlump_in = 6.89;
    rock.socketDiameter_ft = 3.0;
    rock.rockCoreModulus_tsf = 2000.0;
    rock.RQD_percent = 100.0;
    return rock;
}

// One increment at depth_ft under a 40 ft proposed length and a 3 ft shaft. socketScale and the
// other fields keep the values the type gives them.
WeakRockIncrement incrementAt(double depth_ft, const WeakRockValues& rock,
                              const std::vector<SocketLayer>& layers) {
    WeakRockIncrement inc;
    inc.rock = rock;
    inc.depth_ft = depth_ft;
    inc.proposedLength_ft = 40.0;
    inc.shaftDiameter_ft = 3.0;
    inc.concreteModulus_tsf = 288000.0; // 4,000,000 psi
    inc.layers = layers;
    return inc;
}

// A substring search, so a test can match a number or phrase inside one formatted line.
bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

// Arguments midway between chart entries make each two-way reading the mean of the four
// surrounding entries, or of two for a one-way step. Arguments outside a chart take its nearest
// edge. Above a = 2000 the n chart is read between the 2000 and 3000 columns, and beyond 3000 by
// the 3000 column alone.
TEST(WeakRockCharts, ReadWithLinearInterpolationAndNearestEndOutside) {
    struct Case {
        const char* what;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"M slump 5 at zc 40, beyond the last column", lateralPressureFactorM(5.0, 40.0), 0.35},
        {"M slump below 5 and zc below 0", lateralPressureFactorM(3.0, -1.0), 1.0},
        {"M slump above 8.86 at zc 39.37", lateralPressureFactorM(10.0, 39.37), 0.9},
        {"M between rows and columns", lateralPressureFactorM(5.945, 6.56),
         (1.0 + 0.52 + 1.0 + 0.96) / 4},
        {"alpha at sigmaN/pa 2, qu 20830", adhesionFactorAlpha(2.0, 20830.0), 0.235},
        {"alpha below both ranges", adhesionFactorAlpha(0.5, 5000.0), 0.2},
        {"alpha above both ranges", adhesionFactorAlpha(8.0, 200000.0), 0.156},
        {"alpha between rows and columns", adhesionFactorAlpha(1.5, 31245.0),
         (0.145 + 0.235 + 0.107 + 0.16) / 4},
        {"n below a = 400 and qu/pa = 5", smoothSocketN(300.0, 2.0), 0.5},
        {"n between rows and columns", smoothSocketN(1250.0, 19.0),
         (0.38 + 0.35 + 0.29 + 0.255) / 4},
        {"n between 2000 and 3000", smoothSocketN(2500.0, 24.0), (0.145 + 0.075) / 2},
        {"n uses the 3000 column between 3000 and 4000", smoothSocketN(3500.0, 14.0), 0.24},
        {"n uses the 3000 column beyond 4000", smoothSocketN(9000.0, 9.5), (0.4 + 0.24) / 2},
        {"n above qu/pa 48", smoothSocketN(1000.0, 60.0), 0.08},
        {"Em/Ei RQD 60 open joints", rockMassModulusRatio(60.0, true), 0.20},
        {"Em/Ei RQD 85 closed joints", rockMassModulusRatio(85.0, false), 0.85},
        {"Em/Ei RQD at or below 20", rockMassModulusRatio(10.0, false), 0.05},
        {"Em/Ei RQD above 100", rockMassModulusRatio(120.0, true), 0.60},
        {"Omega at Em/Ei 0.20", sideReductionFactorOmega(0.20), 0.625},
        {"Omega at or below 0.02", sideReductionFactorOmega(0.01), 0.3},
        {"Omega above 1", sideReductionFactorOmega(2.0), 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, kChartTolerance) << c.what;
}

// 0.127 m is 5 in, since 0.127 / 0.0254 = 5; English input is already in inches.
TEST(WeakRockSlump, SiSlumpInMetresBecomesInches) {
    EXPECT_NEAR(slumpInches(0.127, qarvo::input::UnitSystem::SI), 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(slumpInches(5.0, qarvo::input::UnitSystem::English), 5.0);
}

// toTip_ft runs from the top of the first rock layer down to the proposed length, wherever the
// depth lies. toIncrement_ft runs from that top to the depth, but is never less than the socket
// diameter of the layer the depth reaches.
TEST(WeakRockSocketGeometry, SocketTopIsTheFirstRockLayerAndTheReachingLayerFixesLengths) {
    const std::vector<SocketLayer> twoRockLayers{
        {2, 0.0, 20.0, 0.0},
        {6, 20.0, 30.0, 2.0},
        {7, 30.0, 50.0, 4.0},
    };
    // A single weak-rock layer whose negative socket diameter exercises the floor on the increment
    // length.
    const std::vector<SocketLayer> negativeSocketDiameter{{6, 20.0, 40.0, -1.0}};
    struct Case {
        const char* what;
        const std::vector<SocketLayer>* layers;
        double depth_ft;
        double proposedLength_ft;
        double toTip_ft;
        double toIncrement_ft;
    };
    const Case cases[] = {
        {"within the socket", &kSandOverWeakRock, 30.0, 40.0, 20.0, 10.0},
        {"near the socket top the diameter governs", &kSandOverWeakRock, 21.0, 40.0, 20.0, 3.0},
        {"second rock layer, socket top stays at 20", &twoRockLayers, 45.0, 50.0, 30.0, 25.0},
        {"at a layer bottom the upper layer stops the walk", &twoRockLayers, 30.0, 50.0, 30.0,
         10.0},
        {"below every rock layer", &twoRockLayers, 60.0, 60.0, 0.0, 0.0},
        {"a negative length becomes 1 ft", &negativeSocketDiameter, 10.0, 40.0, 20.0, 1.0},
    };
    // For example, depth 30 in the sand-over-rock profile gives toTip 40 - 20 = 20 and toIncrement
    // max(3, 30 - 20) = 10. Depth 21 gives only 1 ft below the top, so the 3 ft diameter governs.
    // Depth 60, below every rock layer, gives 0 for both.
    for (const Case& c : cases) {
        const SocketLengths lengths = socketLengths(*c.layers, c.depth_ft, c.proposedLength_ft);
        EXPECT_DOUBLE_EQ(lengths.toTip_ft, c.toTip_ft) << c.what;
        EXPECT_DOUBLE_EQ(lengths.toIncrement_ft, c.toIncrement_ft) << c.what;
    }
}

// Depth 40 with top 20 is midway at 30, while depth 100 with top 30 would be 65 but stops at 40
// ft. The geometry is L 10 ft, B 3 ft, zc 40 ft and wt 0.15 ft, as in the hand check below. With
// slump 5 in, M at zc 40 reads 0.35, so sigmaN = 150 x 40 x 0.35 = 2100 psf.
TEST(WeakRockSocket, FluidConcreteDepthIsTheSocketMiddleLimitedTo40Ft) {
    EXPECT_DOUBLE_EQ(fluidConcreteDepth_ft(40.0, 20.0), 30.0);
    EXPECT_DOUBLE_EQ(fluidConcreteDepth_ft(100.0, 30.0), 40.0); // shaft deeper than 80 ft
    const SocketGeometry socket{10.0, 3.0, 40.0, 0.15};
    WeakRockValues rock = roughRock();
    rock.concreteSlump_in = 5.0;
    EXPECT_NEAR(socketResponse(rock, socket, 2000.0, 288000.0).sigmaN_psf, 2100.0, 1e-9);
}

TEST(WeakRockSocket, RoughAndSmoothBaseSideResistance) {
    const SocketGeometry socket{10.0, 3.0, 30.0, 0.15};
    // Rough, closed joints, RQD 100: fa = 0.5 x 41660 x Omega 1.0.
    const WeakRockValues rough = roughRock();
    EXPECT_NEAR(socketResponse(rough, socket, 2000.0, 288000.0).fa_psf, 20830.0, 1e-9);

    // Smooth, closed joints, RQD 100, phi_rc 30 degrees: tan phi_rc / tan 30 is 1, fa = alpha qu.
    WeakRockValues smooth = roughRock();
    smooth.interfaceCondition = 2;
    smooth.rockStrength_psf = 20830.0;
    smooth.interfaceFrictionAngle_deg = 30.0;
    const SocketResponse r = socketResponse(smooth, socket, 2000.0, 288000.0);
    // sigmaN is divided by pa = 2115.7 psf as in the hand check. Alpha is read at the socket's own
    // sigmaN, so this expectation follows whatever M gives at zc 30.
    expectRelative(r.fa_psf, adhesionFactorAlpha(r.sigmaN_psf / 2115.7, 20830.0) * 20830.0, "fa");
}

// Rough socket, ic 1, in the sand-over-weak-rock profile at z = 30 ft, PD = 40 ft:
//   L0 = 40 - 20 = 20 ft, L = max(3, 30 - 20) = 10 ft, B = 3 ft, wt = 0.15 ft
//   zc = min(40, 40 - 10) = 30 ft
//   slump 6.89 in: M = 0.75 - 0.10 x (30 - 26.25) / 13.12 = 0.7214177
//   sigmaN = 150 x 30 x 0.7214177 = 3246.3796 psf
//   qu 41660, RQD 100 closed: fa = 20830 psf, Em = 2000 tsf, n = 3246.3796 / 41660 = 0.07792558
//   J = sqrt(10/3) = 1.8257419, lambda = log10(288000 / 2000) = 2.1583625
//   Gamma   = 0.37 J + 0.13 - 0.15 (J - 1) lambda = 0.53818695
//   Omega_s = 1.14 J - 0.44 - 0.05 (J - 1) lambda = 1.5522332
//   Theta = 2000 x 2000 x 1.5522332 x 0.15 / (3.1416 x 10 x 20830 x 0.53818695) = 2.6444472
//   Kb: base = 200 x 4.3333 x 0.2735087 / (957.5597 x 10 x 0.53818695) = 0.04599643,
//       Kb = 2 x 0.64159197 x 2000 x 3.3333 x base^0.67 / 4.3333 = 250.84228
//   fs = (n + (Theta - n)(1 - n) / (Theta - 2n + 1)) fa = 15753.428 psf = s
//   tip stress = min(2.5 x 41660 = 104150, 20.88 x (304.8 x 0.15)^0.67 x Kb = 67826.967)
//   Qb = 0.7854 x 9 x 67826.967 / 2000 = 239.72085 tons
//
// Smooth socket, ic 4 (open joints), qu 20830, RQD 60, phi_rc 30, Ei 20000 tsf, same place:
//   sigmaN / pa = 3246.3796 / 2115.7 = 1.5344234, alpha = 0.145 + 0.5344234 x 0.09 = 0.19309811
//   Em/Ei = 0.20, Omega = 0.625: fa = 0.19309811 x 20830 x 1.0000001 x 0.625 = 2513.8961 psf = s
//   Em = 4000 tsf, a = 2000 x 4000 / 3246.3796 = 2464.2836, qu/pa = 9.8454412
//   n: column 2000 gives 0.38884853, column 3000 gives 0.31385882, n = 0.35403204
//   lambda = log10(72) = 1.8573325, Gamma = 0.57547291, Omega_s = 1.5646619,
//   Theta = 41.312231, Kb = 464.95077
//   tip stress = min(2.5 x 20830 = 52075, 125721.23) = 52075
//   Qb = 0.7854 x 9 x 52075 / 2000 = 184.04867 tons
TEST(WeakRockEvaluation, HandCheckedRoughAndSmoothSockets) {
    // Gamma, OmegaS, Theta and Kb are checked through socketResponse, and s and Qb through
    // evaluate. Both cases must also stay free of run notes and warnings.
    struct Case {
        const char* what;
        WeakRockValues rock;
        double Gamma, OmegaS, Theta, Kb, s_psf, Qb_tons;
    };
    WeakRockValues smooth = roughRock();
    smooth.interfaceCondition = 4;
    smooth.rockStrength_psf = 20830.0;
    smooth.RQD_percent = 60.0;
    smooth.interfaceFrictionAngle_deg = 30.0;
    smooth.rockCoreModulus_tsf = 20000.0;
    const Case cases[] = {
        {"rough", roughRock(), 0.5381869493, 1.552233206, 2.644447197, 250.8422764, 15753.42816,
         239.7208489},
        {"smooth", smooth, 0.5754729095, 1.564661859, 41.31223073, 464.9507711, 2513.896098,
         184.0486725},
    };
    for (const Case& c : cases) {
        // A fresh case for each row, so the running core-modulus average holds only this row's Ei.
        WeakRockCase weakRock;
        const WeakRockResult result =
            weakRock.evaluate(incrementAt(30.0, c.rock, kSandOverWeakRock));
        expectRelative(result.sideStress_psf, c.s_psf, c.what);
        expectRelative(result.tipForce_tons, c.Qb_tons, c.what);
        EXPECT_TRUE(result.runNotesLines.empty()) << c.what;
        EXPECT_TRUE(result.warnings.empty()) << c.what;

        // The third argument is the core modulus Ei. In the smooth case lambda = log10(72) shows
        // that Em = 0.20 x 20000 = 4000 tsf is formed from it inside socketResponse.
        const SocketResponse r =
            socketResponse(c.rock, {10.0, 3.0, 30.0, 0.15}, c.rock.rockCoreModulus_tsf, 288000.0);
        expectRelative(r.Gamma, c.Gamma, c.what);
        expectRelative(r.OmegaS, c.OmegaS, c.what);
        expectRelative(r.Theta, c.Theta, c.what);
        expectRelative(r.Kb, c.Kb, c.what);
    }
}

// Each added modulus returns the mean so far: 100, then (100 + 300) / 2 = 200.
TEST(WeakRockEvaluation, RockCoreModulusIsTheRunningAverageOfTheCase) {
    WeakRockCase weakRock;
    EXPECT_DOUBLE_EQ(weakRock.addRockCoreModulus(100.0), 100.0);
    EXPECT_DOUBLE_EQ(weakRock.addRockCoreModulus(300.0), 200.0);

    // An evaluation adds its Ei: after 1000 and 3000 the average is 2000, as in the rough case.
    WeakRockCase nextCase;
    WeakRockValues rock = roughRock();
    rock.rockCoreModulus_tsf = 1000.0;
    // This first evaluation only feeds the average; its result is not checked.
    nextCase.evaluate(incrementAt(30.0, rock, kSandOverWeakRock));
    rock.rockCoreModulus_tsf = 3000.0;
    const WeakRockResult second = nextCase.evaluate(incrementAt(30.0, rock, kSandOverWeakRock));
    expectRelative(second.tipForce_tons, 239.7208489, "Qb with the average Ei");
}

TEST(WeakRockRangeChecks, DiameterWarningReachesRockMessagesOncePerCase) {
    // Two weak-rock layers and a 1 ft socket: the socket is 20 ft long to the tip,
    // so only the diameter is out of range.
    const std::vector<SocketLayer> layers{
        {1, 0.0, 20.0, 0.0}, {6, 20.0, 30.0, 1.0}, {6, 30.0, 40.0, 1.0}};
    WeakRockValues rock = roughRock();
    rock.socketDiameter_ft = 1.0;
    const std::vector<std::string> block{
        "                     WARNING MESSAGE",
        "   ------------------------------------------------------------",
        "                         Diameter (FT) =      1.00",
        "     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft",
        "     AND LESS THAN 1.53 m or 5 ft.",
        "",
        "",
    };
    // Both depths share one case, so runNotesLines carries the block each time but
    // rockMessageLines only the first time.
    WeakRockCase weakRock;
    for (double z : {25.0, 35.0}) {
        const WeakRockResult result = weakRock.evaluate(incrementAt(z, rock, layers));
        EXPECT_EQ(result.runNotesLines, block) << z;
        EXPECT_EQ(result.rockMessageLines, z == 25.0 ? block : std::vector<std::string>{}) << z;
    }
    WeakRockCase nextCase; // the next case reports it again
    EXPECT_EQ(nextCase.evaluate(incrementAt(35.0, rock, layers)).rockMessageLines, block);
}

TEST(WeakRockRangeChecks, SocketLengthTestsShareOneFlag) {
    // A 1.64 ft socket in weak rock from 20 to 60 ft and PD = 23 ft: L0/B = 3/1.64 = 1.83;
    // deeper increments have L/B > 20 as well.
    const std::vector<SocketLayer> layers{{1, 0.0, 20.0, 0.0}, {6, 20.0, 60.0, 1.64}};
    WeakRockValues rock = roughRock();
    rock.socketDiameter_ft = 1.64;
    WeakRockCase weakRock;
    // Depth 23 with a proposed length of 23 gives 3 ft of socket below the top at 20, and 3 / 1.64
    // = 1.83 is below 2.
    WeakRockIncrement shallow = incrementAt(23.0, rock, layers);
    shallow.proposedLength_ft = 23.0;
    const WeakRockResult first = weakRock.evaluate(shallow);
    const std::vector<std::string> shortSocket{
        "                     WARNING MESSAGE",
        "   ------------------------------------------------------------",
        "                SOCKET LENGTH/SOCKET DIAMETER =      1.83",
        "     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0",
        "",
        "",
    };
    EXPECT_EQ(first.runNotesLines, shortSocket);
    EXPECT_EQ(first.rockMessageLines, shortSocket);

    WeakRockIncrement deep = incrementAt(55.0, rock, layers); // L/B = 35/1.64 = 21.34
    deep.proposedLength_ft = 60.0;
    // The deep L/B of 21.34 fails the same range. It still appears in runNotesLines, but the flag
    // set by the short socket keeps it out of rockMessageLines.
    const WeakRockResult second = weakRock.evaluate(deep);
    EXPECT_TRUE(contains(second.runNotesLines, "SOCKET LENGTH/SOCKET DIAMETER =     21.34"));
    EXPECT_TRUE(second.rockMessageLines.empty());
}

TEST(WeakRockRangeChecks, ModulusRatioOutsideTenToFiveHundred) {
    WeakRockValues rock = roughRock();
    rock.rockCoreModulus_tsf = 40000.0; // Ec/Em = 288000 / 40000 = 7.2
    WeakRockCase weakRock;
    // rockMessageLines is exactly this one block, so no other range check fires for this socket.
    const WeakRockResult result = weakRock.evaluate(incrementAt(30.0, rock, kSandOverWeakRock));
    EXPECT_EQ(result.rockMessageLines,
              (std::vector<std::string>{
                  "                     WARNING MESSAGE", "   " + std::string(60, '-'),
                  "                         Ec/Em =      7.20",
                  "     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0", "", ""}));
}

// Inputs outside the method's range never give NaN, infinity or negative
// resistance; each is reported by a warning that names the parameter.
TEST(WeakRockGuards, DegenerateInputsGiveFiniteResultsAndAWarning) {
    // Each row changes one input of the rough 30 ft increment through a plain function pointer,
    // which the captureless lambdas convert to.
    struct Case {
        const char* what;
        void (*change)(WeakRockIncrement&);
        const char* warning;
    };
    const Case cases[] = {
        {"rock core modulus zero", [](WeakRockIncrement& i) { i.rock.rockCoreModulus_tsf = 0.0; },
         "rock mass modulus Em"},
        {"concrete modulus zero", [](WeakRockIncrement& i) { i.concreteModulus_tsf = 0.0; },
         "concrete modulus Ec"},
        {"rock strength zero", [](WeakRockIncrement& i) { i.rock.rockStrength_psf = 0.0; },
         "rock compressive strength qu"},
        {"rock strength negative", [](WeakRockIncrement& i) { i.rock.rockStrength_psf = -100.0; },
         "rock compressive strength qu"},
        {"smooth socket without friction angle",
         [](WeakRockIncrement& i) { i.rock.interfaceCondition = 2; }, "interface friction angle"},
        {"socket diameter zero", [](WeakRockIncrement& i) { i.rock.socketDiameter_ft = 0.0; },
         "socket diameter is zero"},
        {"no diameter at all",
         [](WeakRockIncrement& i) {
             // With the shaft diameter also zero, the expected warning changes from the
             // zero-socket one to the neither-diameter one.
             i.rock.socketDiameter_ft = 0.0;
             i.shaftDiameter_ft = 0.0;
         },
         "neither a socket diameter"},
        {"interface condition 0", [](WeakRockIncrement& i) { i.rock.interfaceCondition = 0; },
         "interface condition index 0"},
        {"no rock layer reaches the depth", [](WeakRockIncrement& i) { i.depth_ft = 45.0; },
         "socket length is zero"},
        {"no fluid concrete pressure",
         [](WeakRockIncrement& i) {
             i.rock.interfaceCondition = 2;
             i.rock.interfaceFrictionAngle_deg = 30.0;
             // No layers and a zero proposed length leave no socket below the top, and the
             // expected warning concerns the fluid concrete's normal stress.
             i.proposedLength_ft = 0.0;
             i.layers = {};
         },
         "normal stress of the fluid concrete"},
        {"weak rock weaker than the fluid concrete pressure",
         [](WeakRockIncrement& i) { i.rock.rockStrength_psf = 1000.0; }, "sigmaN/qu"},
        {"Gamma not positive", [](WeakRockIncrement& i) { i.rock.rockCoreModulus_tsf = 1e-6; },
         "Gamma"},
        {"socket much wider than long",
         [](WeakRockIncrement& i) {
             i.rock.socketDiameter_ft = 0.5;
             i.socketScale = 400.0; // L/B = 10/200
         },
         "Omega_s"},
        {"very long socket",
         [](WeakRockIncrement& i) {
             i.rock.socketDiameter_ft = 0.2;
             i.rock.rockCoreModulus_tsf = 280000.0;
         },
         "J - Omega_s"},
    };
    // A fresh WeakRockCase per row, so once-per-case flags and the modulus average cannot carry
    // between rows.
    for (const Case& c : cases) {
        WeakRockIncrement inc = incrementAt(30.0, roughRock(), kSandOverWeakRock);
        c.change(inc);
        WeakRockCase weakRock;
        const WeakRockResult result = weakRock.evaluate(inc);
        EXPECT_TRUE(std::isfinite(result.sideStress_psf) && result.sideStress_psf >= 0.0)
            << c.what << ": s = " << result.sideStress_psf;
        EXPECT_TRUE(std::isfinite(result.tipForce_tons) && result.tipForce_tons >= 0.0)
            << c.what << ": Qb = " << result.tipForce_tons;
        // Only part of the warning is required, so the wording around the parameter name may
        // change.
        EXPECT_TRUE(contains(result.warnings, c.warning)) << c.what;
        // A NaN in a formatted number would print as nan, so the run notes are scanned for it too.
        for (const std::string& line : result.runNotesLines)
            EXPECT_EQ(line.find("nan"), std::string::npos) << c.what << ": " << line;
    }
}
