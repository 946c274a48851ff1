/*
 * Checks the rock-socket load-settlement model: the RQD factor that reduces the rock mass modulus,
 * the settlement influence factor table, and the normalised side curves above the rock. It also
 * checks how rockSocketZone picks the run of rock layers that holds the tip, and
 * transferToSurface, which carries a load and movement from a given depth up to the surface.
 * rockSocketCurve combines these into the rows of the load-settlement curve. socketBelow builds
 * the zone first and then fills in the shaft that rockSocketCurve reads. Loads are in tons,
 * lengths in feet and moduli in tsf.
 */
#include "settlement/rock_socket.h"
#include "settlement/rock_tip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qarvo::settlement;
using qarvo::capacity::ShaftLayerReach;
using qarvo::input::Layer;

namespace {

// In tsf, a load in tons over lengths in feet gives a shortening in feet.
constexpr double kEc_tsf = 288000.0; // 4e6 psi
constexpr double kD_ft = 3.0;

Layer rockLayer(double Etop_tsf, double Ebottom_tsf, double RQDtop, double RQDbottom) {
    Layer l;
    l.ends[0].elasticModulus = Etop_tsf;
    l.ends[1].elasticModulus = Ebottom_tsf;
    l.ends[0].RQD = RQDtop;
    l.ends[1].RQD = RQDbottom;
    return l;
}

// Elastic shortening (ft) of a length of shaft of diameter D under a load.
double shortening_ft(double load_tons, double length_ft, double D_ft = kD_ft) {
    // Shortening is P L / (A E) with A = 0.7854 D². For example, 100 tons over 12 ft with D = 3 ft
    // gives 1200 / (7.0686 × 288000), about 5.9e-4 ft.
    return load_tons * length_ft / (0.7854 * kEc_tsf * D_ft * D_ft);
}

// Every reached layer gets the same rock with modulus Em at both ends and an RQD of 100, which
// gives a modulus factor of 1. The third field of each reach is the side resistance summed down to
// that layer's bottom. Warnings from the zone are dropped, and the socket diameter equals the
// shaft diameter.
RockSocketShaft socketBelow(std::vector<ShaftLayerReach> reached, double Em_tsf, double tip_tons) {
    std::vector<Layer> layers(reached.size(), rockLayer(Em_tsf, Em_tsf, 100.0, 100.0));
    Warnings warnings;
    RockSocketShaft s;
    s.zone = rockSocketZone(reached, layers, tip_tons, warnings);
    s.reached = std::move(reached);
    s.shaftDiameter_ft = kD_ft;
    s.socketDiameter_ft = kD_ft;
    s.concreteModulus_tsf = kEc_tsf;
    return s;
}

} // namespace

// An RQD of 100 keeps the full modulus, and RQD 0 keeps a tenth of it. Values between are
// interpolated, so RQD 10 gives 0.105. A negative RQD is held at the RQD 0 factor.
TEST(RockSocketTables, ModulusReductionByRQD) {
    const std::pair<double, double> cases[] = {{0.0, 0.1},    {10.0, 0.105}, {55.0, 0.155},
                                               {75.0, 0.335}, {95.0, 0.85},  {100.0, 1.0},
                                               {-5.0, 0.1}};
    for (const auto& [RQD, factor] : cases)
        EXPECT_NEAR(rockMassModulusFactor(RQD), factor, 1e-12) << "RQD " << RQD;
}

// The first case interpolates between r = 0 and r = 40, then holds the r = 20 value beyond it. An
// Ec/Em below 10 reads the first curve, and from 5000 on the last curve.
TEST(RockSocketTables, InfluenceFactorInterpolatesInSlendernessThenStiffness) {
    struct Case {
        double EcOverEm, r, I;
    };
    const Case cases[] = {
        {30.0, 20.0, 0.365 - 20.0 * (0.365 - 0.2) / 40.0}, // 0.2825
        {30.0, 35.0, 0.2825},                              // beyond r = 20: its value
        {5.0, 3.0, (0.44 + 0.395) / 2.0},                  // below 10: the first curve
        {10.0, 0.0, 1.1},
        {75.0, 1.0, 0.45 - 25.0 * (0.45 - 0.43) / 50.0},
        {2550.0, 10.0, 0.18 - 2450.0 * (0.18 - 0.13) / 4900.0},
        {5000.0, 11.0, 0.12},
        {1.0e6, 20.0, 0.085}, // at and beyond 5000: the last curve
    };
    for (const Case& c : cases)
        EXPECT_NEAR(settlementInfluenceFactor(c.EcOverEm, c.r), c.I, 1e-12)
            << "Ec/Em " << c.EcOverEm << ", r " << c.r;
}

// The sand upper bound at v = 0.0015 lies halfway between its points, at (0.45 + 0.76) / 2. The
// clay upper bound at v = 0.5 has reached its 0.92 tail. Zero movement gives zero load.
TEST(RockSocketTables, SideCurvesBySoilTypeAndBound) {
    struct Case {
        int type;
        SideBound bound;
        double v, load;
    };
    const Case cases[] = {
        {1, SideBound::Lower, 0.004, 0.67},   {1, SideBound::Upper, 0.0015, (0.45 + 0.76) / 2.0},
        {2, SideBound::Lower, 0.0085, 0.885}, {4, SideBound::Upper, 0.006, 1.02},
        {8, SideBound::Lower, 0.02, 0.75},    {2, SideBound::Upper, 0.5, 0.92},
        {1, SideBound::Lower, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(normalisedSideLoad(c.type, c.bound, c.v), c.load, 1e-12)
            << "type " << c.type << ", v " << c.v;
}

// Only layer 3, type 7 from 26 to 39 ft, is rock. Its moduli average to 60000 tsf and its RQDs to
// 75 %. The side above is the 150 tons summed at its top. The capacity is the socket's own side,
// 600 − 150 = 450, plus the 400 ton tip.
TEST(RockSocketZone, LowestLayersInRockWithTheirLengthWeightedAverages) {
    {
        const std::vector<ShaftLayerReach> reached{
            {2, 13.0, 50.0}, {1, 26.0, 150.0}, {7, 39.0, 600.0}};
        const std::vector<Layer> layers{Layer{}, Layer{}, rockLayer(50000.0, 70000.0, 70.0, 80.0)};
        Warnings warnings;
        const RockSocketZone z = rockSocketZone(reached, layers, 400.0, warnings);
        EXPECT_EQ(z.layerCount, 1u);
        EXPECT_DOUBLE_EQ(z.top_ft, 26.0);
        EXPECT_DOUBLE_EQ(z.length_ft(), 13.0);
        EXPECT_DOUBLE_EQ(z.averageModulus_tsf, 60000.0);
        EXPECT_DOUBLE_EQ(z.averageRQD_percent, 75.0);
        EXPECT_DOUBLE_EQ(z.sideAbove_tons, 150.0);
        EXPECT_DOUBLE_EQ(z.capacity_tons, 450.0 + 400.0);
        EXPECT_TRUE(warnings.empty());
    }
    {
        // Weak rock over strong rock; an RQD of 120 % counts as 100 %.
        const std::vector<ShaftLayerReach> reached{
            {1, 10.0, 20.0}, {6, 20.0, 120.0}, {7, 35.0, 400.0}};
        const std::vector<Layer> layers{Layer{}, rockLayer(1000.0, 1000.0, 40.0, 60.0),
                                        rockLayer(4000.0, 6000.0, 100.0, 120.0)};
        Warnings warnings;
        const RockSocketZone z = rockSocketZone(reached, layers, 100.0, warnings);
        // Layers 2 and 3 (10 ft and 15 ft of rock) are weighted by length. Layer 3 averages 5000
        // tsf and 100 % RQD, the 120 counted as 100. The capacity is 400 − 20 = 380 plus the 100
        // ton tip. The single warning names layer 3, the one with the RQD of 120.
        EXPECT_EQ(z.layerCount, 2u);
        EXPECT_DOUBLE_EQ(z.top_ft, 10.0);
        EXPECT_DOUBLE_EQ(z.averageModulus_tsf, (1000.0 * 10.0 + 5000.0 * 15.0) / 25.0);
        EXPECT_DOUBLE_EQ(z.averageRQD_percent, (50.0 * 10.0 + 100.0 * 15.0) / 25.0);
        EXPECT_DOUBLE_EQ(z.sideAbove_tons, 20.0);
        EXPECT_DOUBLE_EQ(z.capacity_tons, 380.0 + 100.0);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("LAYER 3"), std::string::npos) << warnings[0];
    }
}

// Gravel (9) and gravelly sand (8) are soils, and a soil layer between two
// rocks ends the socket: only the rock run that holds the tip counts.
TEST(RockSocketZone, SoilAboveOrWithinTheRockIsNotPartOfTheSocket) {
    const Layer rock = rockLayer(50000.0, 70000.0, 70.0, 80.0);
    const Layer upperRock = rockLayer(9000.0, 9000.0, 30.0, 30.0);
    struct Case {
        std::vector<ShaftLayerReach> reached;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {{{9, 26.0, 150.0}, {4, 39.0, 600.0}}, {Layer{}, rock}},
        {{{8, 26.0, 150.0}, {7, 39.0, 600.0}}, {Layer{}, rock}},
        {{{4, 10.0, 80.0}, {2, 26.0, 150.0}, {7, 39.0, 600.0}}, {upperRock, Layer{}, rock}},
    };
    // Each case, whether gravel above, gravelly sand above, or clay between two rocks, leaves the
    // same one-layer zone as the first case of LowestLayersInRockWithTheirLengthWeightedAverages.
    for (const Case& c : cases) {
        Warnings warnings;
        const RockSocketZone z = rockSocketZone(c.reached, c.layers, 400.0, warnings);
        EXPECT_EQ(z.layerCount, 1u) << c.reached.size() << " layers";
        EXPECT_DOUBLE_EQ(z.top_ft, 26.0);
        EXPECT_DOUBLE_EQ(z.averageModulus_tsf, 60000.0);
        EXPECT_DOUBLE_EQ(z.averageRQD_percent, 75.0);
        EXPECT_DOUBLE_EQ(z.sideAbove_tons, 150.0);
        EXPECT_DOUBLE_EQ(z.capacity_tons, 450.0 + 400.0);
    }
}

// With no side resistance, the 100 tons reach the surface unchanged. The movement is the 0.004 ft
// at the bottom plus the whole 12 ft shortening under that load.
TEST(RockSocketTransfer, LayerWithoutSideResistancePassesTheLoadAndAddsItsShortening) {
    const std::vector<ShaftLayerReach> above{{2, 12.0, 0.0}};
    Warnings warnings;
    const LoadAndMovement top =
        transferToSurface(above, SideBound::Lower, {100.0, 0.004}, kD_ft, kEc_tsf, warnings);
    EXPECT_DOUBLE_EQ(top.load_tons, 100.0);
    EXPECT_NEAR(top.movement_ft, 0.004 + shortening_ft(100.0, 12.0), 1e-15);
    EXPECT_TRUE(warnings.empty());
}

// The clay (10–25 ft) carries 100 − 40 = 60 tons and the sand (0–10 ft) 40 tons, each scaled by
// its tail ratio for the bound. Each layer shortens under the load at its own top: 15 ft under the
// clay-top load, then 10 ft under the surface load.
TEST(RockSocketTransfer, LayersAddTheirSideFromTheBottomUp) {
    // Sand over clay, both past v = 0.020 where the curves are flat.
    const std::vector<ShaftLayerReach> above{{1, 10.0, 40.0}, {2, 25.0, 100.0}};
    const LoadAndMovement head{200.0, 0.09};
    struct Case {
        SideBound bound;
        double sand, clay;
    };
    for (const Case& c : {Case{SideBound::Lower, 0.9, 0.75}, Case{SideBound::Upper, 1.0, 0.92}}) {
        Warnings warnings;
        const LoadAndMovement top =
            transferToSurface(above, c.bound, head, kD_ft, kEc_tsf, warnings);
        const double clayTop_tons = 200.0 + c.clay * 60.0;
        const double surface_tons = clayTop_tons + c.sand * 40.0;
        EXPECT_NEAR(top.load_tons, surface_tons, 1e-9);
        EXPECT_NEAR(top.movement_ft,
                    0.09 + shortening_ft(clayTop_tons, 15.0) + shortening_ft(surface_tons, 10.0),
                    1e-12);
    }
}

TEST(RockSocketCurve, ShaftWhollyInTheTipLayerHasEqualColumnsAndStopsAtTheSocketCapacity) {
    const RockSocketShaft s = socketBelow({{7, 20.0, 300.0}}, 20000.0, 200.0);
    Warnings warnings;
    const auto rows = rockSocketCurve(s, warnings);
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(s.zone.top_ft, 0.0);
    EXPECT_DOUBLE_EQ(s.zone.sideAbove_tons, 0.0);
    const double I = settlementInfluenceFactor(kEc_tsf / 20000.0, 20.0 / kD_ft);
    const double capRatio = 500.0 * I / (20000.0 * kD_ft * kD_ft);
    for (std::size_t i = 0; i < kRockTipRowCount; ++i) {
        const RockTipRow& r = (*rows)[i];
        EXPECT_EQ(r.topLoad_tons, r.tipLoad_tons) << "row " << i + 1;
        EXPECT_EQ(r.topMovement_ft, r.tipMovement_ft) << "row " << i + 1;
        EXPECT_LE(r.topLoad_tons, 500.0 * (1.0 + 1e-12)) << "row " << i + 1;
        const double ratio = std::min(kSocketMovementRatios[i], capRatio);
        const double P_tons = 20000.0 * kD_ft * kD_ft * ratio / I;
        EXPECT_NEAR(r.topLoad_tons, P_tons, 1e-9 * P_tons) << "row " << i + 1;
        EXPECT_NEAR(r.topMovement_ft, ratio * kD_ft + shortening_ft(P_tons, 20.0), 1e-12)
            << "row " << i + 1;
    }
    EXPECT_NEAR((*rows)[14].topLoad_tons, 500.0, 1e-9) << "the largest movement reaches Qsock";
    EXPECT_EQ((*rows)[13].topLoad_tons, (*rows)[14].topLoad_tons);
    EXPECT_EQ((*rows)[13].topMovement_ft, (*rows)[14].topMovement_ft);
}

// The sand above (0–15 ft, 80 tons) sits over a socket of 480 − 80 + 300 = 700 tons, with r = 15 /
// 3. The head shortening covers the whole 30 ft. The top load adds the sand's 80 tons scaled by
// the lower-bound surface movement up to 0.017 ft. The tip columns hold the upper-bound transfer
// of the head to the surface.
TEST(RockSocketCurve, SideAboveTheSocketFollowsTheLowerBoundMovementAndTheTipColumnsTheUpperBound) {
    const RockSocketShaft s = socketBelow({{1, 15.0, 80.0}, {7, 30.0, 480.0}}, 20000.0, 300.0);
    Warnings warnings;
    const auto rows = rockSocketCurve(s, warnings);
    ASSERT_TRUE(rows);
    const std::vector<ShaftLayerReach> above{s.reached.front()};
    const double I = settlementInfluenceFactor(kEc_tsf / 20000.0, 15.0 / kD_ft);
    const double capRatio = 700.0 * I / (20000.0 * kD_ft * kD_ft);
    bool fullyMobilised = false;
    for (std::size_t i = 0; i < kRockTipRowCount; ++i) {
        const double ratio = std::min(kSocketMovementRatios[i], capRatio);
        LoadAndMovement head;
        head.load_tons = 20000.0 * kD_ft * kD_ft * ratio / I;
        head.movement_ft = ratio * kD_ft + shortening_ft(head.load_tons, 30.0);
        const LoadAndMovement lower =
            transferToSurface(above, SideBound::Lower, head, kD_ft, kEc_tsf, warnings);
        const LoadAndMovement upper =
            transferToSurface(above, SideBound::Upper, head, kD_ft, kEc_tsf, warnings);
        const double Qa_tons = 80.0 * std::min(lower.movement_ft / 0.017, 1.0);
        fullyMobilised = fullyMobilised || lower.movement_ft >= 0.017;
        const RockTipRow& r = (*rows)[i];
        EXPECT_NEAR(r.topLoad_tons, Qa_tons + head.load_tons, 1e-9) << "row " << i + 1;
        EXPECT_NEAR(r.topMovement_ft, head.movement_ft, 1e-15) << "row " << i + 1;
        EXPECT_NEAR(r.tipLoad_tons, upper.load_tons, 1e-9) << "row " << i + 1;
        EXPECT_NEAR(r.tipMovement_ft, upper.movement_ft, 1e-15) << "row " << i + 1;
    }
    EXPECT_TRUE(fullyMobilised);
    EXPECT_NEAR((*rows)[14].topLoad_tons, 80.0 + 700.0, 1e-9);
}

// A rock mass modulus of 0 gives no curve and exactly one warning naming that modulus.
TEST(RockSocketCurve, SocketWithoutRockModulusGivesNoCurve) {
    const RockSocketShaft s = socketBelow({{1, 15.0, 80.0}, {4, 30.0, 80.0}}, 0.0, 300.0);
    Warnings warnings;
    EXPECT_FALSE(rockSocketCurve(s, warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("rock mass modulus"), std::string::npos) << warnings[0];
}

// Of the types 0 to 10, only 4 to 7 count as rock tips.
TEST(RockTip, MethodsServeRockAndIntermediateGeomaterialTips) {
    for (int type = 0; type <= 10; ++type)
        EXPECT_EQ(isRockTip(type), type >= 4 && type <= 7) << "type " << type;
}
