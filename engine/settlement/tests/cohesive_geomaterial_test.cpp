#include "settlement/cohesive_geomaterial.h"

#include "settlement/rock_socket.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::settlement;
using qarvo::input::Layer;

namespace {

// 4e6 psi × 144/2000 = 288,000 tsf; 1e5 psi becomes 7,200 tsf the same way.
constexpr double kEc_tsf = 4.0e6 * 144.0 / 2000.0; // 4e6 psi
constexpr double kEi_tsf = 1.0e5 * 144.0 / 2000.0; // 1e5 psi
constexpr double kQu_psf = 41660.0;

// A rough 4 ft socket, 20 ft long, at the tip of a 100 ft shaft: the
// socket's middle lies deeper than 40 ft. Slump 5 in, RQD 100, closed joints.
CohesiveGeomaterial roughSocket() {
    CohesiveGeomaterial g;
    g.rock = {kQu_psf, 1, 5.0, 30.0, 4.0, kEi_tsf, 100.0};
    g.shaftLength_ft = 100.0;
    g.socketLength_ft = 20.0;
    g.socketDiameter_ft = 4.0;
    // For this 100 ft shaft with a 20 ft socket, the helper's depth is checked below to be 40 ft.
    g.fluidDepth_ft = qarvo::capacity::fluidConcreteDepth_ft(100.0, 20.0);
    g.concreteModulus_tsf = kEc_tsf;
    g.ultimateSide_tons = 900.0;
    g.sideAbove_tons = 100.0;
    return g;
}

// The layers run contiguously from 0 ft, and the socket diameter is set only at each layer's
// bottom end.
std::vector<Layer> profile(const std::vector<std::pair<int, double>>& typeAndBottom,
                           double socketDiameterAtBottom_ft) {
    std::vector<Layer> layers;
    double top = 0.0;
    for (const auto& [type, bottom] : typeAndBottom) {
        Layer l;
        l.type = type;
        l.top_ft = top;
        l.bottom_ft = bottom;
        l.ends[1].socketDiameter = socketDiameterAtBottom_ft;
        layers.push_back(l);
        top = bottom;
    }
    return layers;
}

} // namespace

// The first twelve ratios grow by 1.5 each, so ratio 12 is the first × 1.5^11, and rows 13–15 are
// fixed. The socket table doubles the cohesive one throughout.
TEST(RockTipMovementRatios, TwelveGrowingByHalfThenThreeLarge) {
    struct Case {
        const char* method;
        const std::array<double, 15>& ratios;
        double first, r13, r14, r15;
    };
    const Case cases[] = {
        {"cohesive geomaterial", kCohesiveMovementRatios, 9e-5, 0.0125, 0.025, 0.05},
        {"rock socket", kSocketMovementRatios, 0.00018, 0.025, 0.05, 0.1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.ratios[0], c.first) << c.method;
        EXPECT_NEAR(c.ratios[11], c.first * std::pow(1.5, 11), c.first * 1e-12) << c.method;
        EXPECT_DOUBLE_EQ(c.ratios[12], c.r13) << c.method;
        EXPECT_DOUBLE_EQ(c.ratios[13], c.r14) << c.method;
        EXPECT_DOUBLE_EQ(c.ratios[14], c.r15) << c.method;
    }
}

TEST(CohesiveGeomaterialSocket, SocketLengthFromTheTopOfTheFirstSocketLayer) {
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        std::size_t tip;
        double L_ft, Ls_ft;
    };
    // The socket starts at the top of the first rock layer: 35 − 20 = 15 ft. At 22 ft, 2 ft of
    // rock is less than the 4 ft diameter, which is used instead. Type 7 starts the socket at 10
    // ft (35 − 10 = 25 ft), while type 4 leaves it at 20 ft.
    const Case cases[] = {
        {"sand over weak rock", profile({{1, 20.0}, {6, 60.0}}, 4.0), 1, 35.0, 15.0},
        {"socket diameter governs", profile({{1, 20.0}, {6, 60.0}}, 4.0), 1, 22.0, 4.0},
        {"strong rock type 7 starts the socket", profile({{1, 10.0}, {7, 20.0}, {6, 60.0}}, 4.0), 2,
         35.0, 25.0},
        {"strong rock type 4 does not", profile({{1, 10.0}, {4, 20.0}, {6, 60.0}}, 4.0), 2, 35.0,
         15.0},
    };
    for (const Case& c : cases) {
        Warnings warnings;
        EXPECT_DOUBLE_EQ(cohesiveSocketLength_ft(c.layers, c.tip, c.L_ft, warnings), c.Ls_ft)
            << c.what;
        EXPECT_TRUE(warnings.empty()) << c.what;
    }
    Warnings warnings;
    // A tip at the top of the rock with a zero diameter gives no socket length, which becomes 1 ft
    // with one warning.
    EXPECT_DOUBLE_EQ(
        cohesiveSocketLength_ft(profile({{1, 20.0}, {6, 60.0}}, 0.0), 1, 20.0, warnings), 1.0);
    EXPECT_EQ(warnings.size(), 1u) << "a socket of no length becomes 1 ft";
}

TEST(CohesiveGeomaterialStep, RoughSocketInIntactRockBelowFortyFeet) {
    const CohesiveGeomaterial g = roughSocket();
    EXPECT_DOUBLE_EQ(g.fluidDepth_ft, 40.0) << "zc is never taken deeper than 40 ft";
    // A movement ratio of 0.001 on the 4 ft diameter gives a socket movement of 0.004 ft.
    const CohesiveStep step = cohesiveStep(g, 0.001, kEi_tsf);
    const qarvo::capacity::SocketResponse& r = step.response;
    // 150 × 40 × 0.35 = 2100 psf, so n = 2100 / 41660.
    EXPECT_NEAR(r.sigmaN_psf, 150.0 * 40.0 * 0.35, 1e-9) << "M = 0.35 for a 5 in slump";
    EXPECT_NEAR(r.Em_tsf, kEi_tsf, 1e-9) << "RQD 100, closed joints: Em / Ei = 1";
    EXPECT_NEAR(r.fa_psf, 0.5 * kQu_psf, 1e-9) << "rough socket, reduction factor 1";
    EXPECT_NEAR(r.n, 2100.0 / kQu_psf, 1e-12) << "rough socket: n = sigmaN / qu";
    EXPECT_NEAR(step.socketMovement_ft, 0.004, 1e-15);
    // Side force is the perimeter 3.1416 × 4 ft × the 20 ft socket × the mobilised stress.
    EXPECT_NEAR(step.sideForce_lb,
                3.1416 * 4.0 * 20.0 * qarvo::capacity::mobilisedSideStress_psf(r), 1e-6);
    // The top load adds the 100 tons of side above the socket to the socket's side and tip forces,
    // converted at 2000 lb per ton.
    EXPECT_NEAR(step.topLoad_tons, 100.0 + (step.sideForce_lb + step.tipForce_lb) / 2000.0, 1e-9);
}

TEST(CohesiveGeomaterialCurve, SidePartAndTipStressStayWithinTheirLimits) {
    CohesiveGeomaterial g = roughSocket();
    g.ultimateSide_tons = 130.0; // little more than the side above the weak rock
    Warnings warnings;
    const auto rows = cohesiveGeomaterialCurve(g, warnings);
    ASSERT_TRUE(rows);
    // The tip limit is 0.7854 × D² (16 ft²) × 2.5 qu.
    const double tipLimit_lb = 0.7854 * 16.0 * 2.5 * kQu_psf;
    double sum = 0.0;
    for (std::size_t i = 0; i < kRockTipRowCount; ++i) {
        // The running mean of the tip moduli stays Ei here, since every added value equals Ei.
        sum += kEi_tsf;
        const CohesiveStep step =
            cohesiveStep(g, kCohesiveMovementRatios[i], sum / static_cast<double>(i + 1));
        EXPECT_LE(step.tipForce_lb, tipLimit_lb * (1.0 + 1e-12)) << "row " << i + 1;
        // The side part of the top load, including the side above the socket, stays within the 130
        // tons of ultimate side.
        EXPECT_LE((*rows)[i].topLoad_tons * 2000.0 - step.tipForce_lb,
                  130.0 * 2000.0 * (1.0 + 1e-12))
            << "row " << i + 1;
    }
    const CohesiveStep last = cohesiveStep(g, kCohesiveMovementRatios.back(), kEi_tsf);
    EXPECT_NEAR(last.tipForce_lb, tipLimit_lb, 1e-6) << "the last movement reaches 2.5 qu";
    // The last row carries the full side plus the tip limit.
    EXPECT_NEAR((*rows)[14].topLoad_tons, 130.0 + tipLimit_lb / 2000.0, 1e-9);
}

TEST(CohesiveGeomaterialCurve, EachMovementAddsTheTipModulusAndTheShaftShortensAboveTheSocket) {
    CohesiveGeomaterial g = roughSocket();
    g.rock.RQD_percent = 75.0; // the rock mass modulus follows the running average
    g.modulusSum_tsf = 3000.0;
    g.modulusCount = 2;
    Warnings warnings;
    const auto rows = cohesiveGeomaterialCurve(g, warnings);
    ASSERT_TRUE(rows);
    const double Ec_psi = kEc_tsf * 2000.0 / 144.0;
    for (std::size_t i = 0; i < kRockTipRowCount; ++i) {
        const double k = static_cast<double>(i + 1);
        const CohesiveStep step =
            cohesiveStep(g, kCohesiveMovementRatios[i], (3000.0 + k * kEi_tsf) / (2.0 + k));
        const double P_tons = step.topLoad_tons;
        EXPECT_NEAR((*rows)[i].topLoad_tons, P_tons, 1e-9 * P_tons) << "row " << i + 1;
        // The published form: inches, with Ec in psi.
        const double shortening_in = 24000.0 * (100.0 - 20.0) * P_tons / (Ec_psi * 113.0976 * 16.0);
        const double movement_in = 12.0 * step.socketMovement_ft + shortening_in;
        EXPECT_NEAR(12.0 * (*rows)[i].topMovement_ft, movement_in, 1e-9 * movement_in)
            << "row " << i + 1;
    }
}

TEST(CohesiveGeomaterialCurve, InvalidInterfaceConditionGivesNoCurve) {
    CohesiveGeomaterial g = roughSocket();
    // An interface condition of 5 is rejected with one warning that names it.
    g.rock.interfaceCondition = 5;
    Warnings warnings;
    EXPECT_FALSE(cohesiveGeomaterialCurve(g, warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("interface condition"), std::string::npos) << warnings[0];
}
