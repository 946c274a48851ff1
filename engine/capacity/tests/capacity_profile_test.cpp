// Capacity against depth from data files small enough to check by hand.
#include "capacity/shaft_cases.h"
#include "capacity/capacity_profile.h"
#include "capacity/depth_walk.h"
#include "input/data_file_reader.h"
#include "input/interpret_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace qarvo;
using namespace qarvo::capacity;

namespace {

input::Project projectFrom(const std::string& text) {
    input::DataFileReader reader(text);
    return input::interpretProject(input::readProject(reader)).project;
}

// A uniform clay: cu 2000 psf, alpha 0.55, Nc 9 given, unit weight 120 pcf, to 60 ft.
std::string uniformClay(const std::string& control, const std::string& shaft, const std::string& profile) {
    return "Uniform clay\n1 \n" + control + "\n" + shaft + "\n" + profile +
           "\n2 60 \n9 120 0.0 2000 0 0 0 0.8 0.7 \n9 120 0.0 2000 0 0 0 0.8 0.7 \n0.55 0.55\n";
}

struct CaseRun {
    input::Project project;
    ShaftGeometry shaft;
    DepthWalk walk;
    CaseMessages messages;
};

CaseRun walkOf(const std::string& text) {
    CaseRun run{projectFrom(text), {}, {}, {}};
    run.shaft = shaftGeometry(run.project.shaft.DSTART_ft, run.project.shaft.RATIO, run.project.shaft.BELANGL_deg);
    WeakRockCase weakRock;
    run.walk = walkProfile(run.project, run.shaft, 1.0, run.project.proposedDepth_ft, weakRock, run.messages);
    return run;
}

} // namespace

TEST(TipAveraging, WeightsRiseToTheMiddleAndFallBelowIt) {
    // A 1.5 ft base averages over 3 points with weights 0, 0.4 and 0.533.
    EXPECT_DOUBLE_EQ(tipAveragingWeight(0.0), 0.0);
    EXPECT_NEAR(tipAveragingWeight(1.0 / 3.0), 0.4, 1e-12);
    EXPECT_NEAR(tipAveragingWeight(2.0 / 3.0), 0.5333333, 1e-6);
    EXPECT_DOUBLE_EQ(tipAveragingWeight(0.5), 0.6);
}

TEST(DepthWalk, MovesLayerBottomsToTheNearestWholeFoot) {
    input::Layer a, b;
    a.bottom_ft = 12.4;
    b.bottom_ft = 20.5;
    const auto rounded = wholeFootLayers({a, b});
    EXPECT_DOUBLE_EQ(rounded[0].bottom_ft, 12.0);
    EXPECT_DOUBLE_EQ(rounded[1].top_ft, 12.0);
    EXPECT_DOUBLE_EQ(rounded[1].bottom_ft, 21.0);
}

// Clay by hand: f = 0.55 x 2000 / 2000 = 1.1 tsf... with alpha 0.55 and
// cu 2000 psf f = 0.55 tsf; a 4 ft shaft has a perimeter of 3.142 x 4 =
// 12.568 ft; the tip is Nc cu A = 9 x 1.0 x 0.7854 x 16 = 113.1 tons.
TEST(CapacityProfile, UniformClayByHand) {
    const CaseRun run = walkOf(uniformClay("2 1 1 1 0 2 0 0 0 0 0", "4 4 0 0 0 0 3600000", "1 100 20 2 3"));
    const CapacityProfile profile(run.walk, run.project, run.shaft);
    const CapacityAtDepth row = profile.at(20);
    EXPECT_NEAR(row.QS_tons, 20 * 0.55 * 12.568, 1e-9);
    EXPECT_NEAR(row.QB_tons, 9 * 1.0 * 0.7854 * 16, 1e-9);
    EXPECT_NEAR(row.QU_tons, row.QS_tons + row.QB_tons, 1e-9);
    EXPECT_NEAR(row.QDN_tons, row.QS_tons / 2 + row.QB_tons / 3, 1e-9);
    EXPECT_NEAR(row.QBD_tons, row.QS_tons + row.QB_tons / 3, 1e-9);
    EXPECT_NEAR(row.volume_cuyd, 3.142 / 4 * 16 * 20 / 27, 1e-9);
    EXPECT_NEAR(row.QUPerVolume, row.QU_tons / row.volume_cuyd, 1e-9);
    EXPECT_NEAR(row.lrfdQS_tons, 0.8 * row.QS_tons, 1e-9);
    EXPECT_NEAR(row.lrfdQB_tons, 0.7 * row.QB_tons, 1e-9);
}

TEST(CapacityProfile, IgnoredZonesTakeNoSideResistance) {
    // Top 5 ft and bottom 3 ft ignored: a tip at 20 ft keeps increments 6 .. 17.
    const CaseRun run = walkOf(uniformClay("2 1 1 1 0 2 0 0 0 0 0", "4 4 0 0 5 3 3600000", "1 100 20 2 3"));
    const CapacityProfile profile(run.walk, run.project, run.shaft);
    EXPECT_DOUBLE_EQ(profile.at(5).QS_tons, 0.0);
    EXPECT_DOUBLE_EQ(profile.at(8).QS_tons, 0.0);
    EXPECT_NEAR(profile.at(9).QS_tons, 0.55 * 12.568, 1e-9);
    EXPECT_NEAR(profile.at(20).QS_tons, 12 * 0.55 * 12.568, 1e-9);
    // The side table handed on keeps the ignored increments.
    const CaseResult result = profile.caseResult(20.0);
    ASSERT_EQ(result.sideTable.size(), 20u);
    EXPECT_NEAR(result.sideTable[0].f_tsf, 0.55, 1e-12);
    EXPECT_NEAR(result.sideTable[19].f_tsf, 0.55, 1e-12);
    EXPECT_NEAR(result.ultimateSide_tons, 12 * 0.55 * 12.568, 1e-9);
}

TEST(CapacityProfile, IgnoredBottomCountsInWholeFeetHalvesUp) {
    // The top zone keeps its midpoint rule: 4.5 ft ignores increments 1 .. 4
    // (middles 0.5 .. 3.5 ft), the fifth's middle lies below it.
    struct Case {
        std::string TOPLENG, BS;
        int carrying; // increments that carry side resistance for a tip at 20 ft
    };
    const Case cases[] = {{"0", "7.5", 12}, {"0", "7.4", 13}, {"0", "0.5", 19}, {"4.5", "7.5", 8}};
    for (const Case& c : cases) {
        const CaseRun run = walkOf(
            uniformClay("2 1 1 1 0 2 0 0 0 0 0", "4 4 0 0 " + c.TOPLENG + " " + c.BS + " 3600000", "1 100 20 2 3"));
        const CapacityProfile profile(run.walk, run.project, run.shaft);
        EXPECT_NEAR(profile.at(20).QS_tons, c.carrying * 0.55 * 12.568, 1e-9) << "TOPLENG " << c.TOPLENG << " BS " << c.BS;
    }
}

TEST(CapacityProfile, NarrowBaseTakesTheTipResistanceAtTheTip) {
    // Clay whose strength grows with depth: averaging would raise the tip.
    const std::string text =
        "Growing clay\n1 \n2 1 1 1 0 2 0 0 0 0 0\n0.9 0.9 0 0 0 0 3600000\n1 100 20 2 3\n"
        "2 60 \n9 120 0.0 1000 0 0 0 1 1 \n9 120 0.0 4000 0 0 0 1 1 \n0.55 0.55\n";
    const CaseRun narrow = walkOf(text);
    const CapacityProfile profile(narrow.walk, narrow.project, narrow.shaft);
    EXPECT_DOUBLE_EQ(profile.at(20).QB_tons, narrow.walk.depths[19].QB_tons);
}

TEST(CapacityProfile, UpliftShowsTheEffectiveWeightOfTheShaft) {
    // 3 ft shaft, water table at 10 ft, tip at 20 ft:
    // WT = volume x 4050 / 2000 - 10 x 0.02450448 x 9.
    const CaseRun run = walkOf(uniformClay("2 2 0.75 1 0 2 0 0 0 0 0", "3 3 0 0 0 0 3600000", "1 10 20 2 3"));
    const CapacityProfile profile(run.walk, run.project, run.shaft);
    const CapacityAtDepth row = profile.at(20);
    const double volume = 3.142 / 4 * 9 * 20 / 27;
    EXPECT_NEAR(row.QB_tons, volume * 4050 / 2000 - 10 * 0.02450448 * 9, 1e-9);
    EXPECT_NEAR(row.QS_tons, 20 * 0.55 * 0.75 * 3.142 * 3, 1e-9);
    EXPECT_NEAR(row.QDN_tons, row.QS_tons / 2 + row.QB_tons, 1e-9) << "FSB is 1 in uplift";
    EXPECT_DOUBLE_EQ(row.lrfdQB_tons, row.QB_tons);
}

TEST(CapacityProfile, DesignLoadIsCarriedAtTheFirstDepthThatExceedsIt) {
    const CaseRun run = walkOf(uniformClay("1 1 1 1 0 2 0 0 0 0 0", "4 4 0 0 0 0 3600000", "1 100 100 2 3"));
    const CapacityProfile profile(run.walk, run.project, run.shaft);
    const int depth = profile.depthCarrying(100.0);
    ASSERT_GT(depth, 1);
    EXPECT_GT(profile.at(depth).QDN_tons, 100.0);
    EXPECT_LE(profile.at(depth - 1).QDN_tons, 100.0);
    EXPECT_EQ(profile.depthCarrying(1e6), 0);
}

TEST(ShaftGeometry, BellVolumeIsTheStraightPartAndTheFrustum) {
    // 3 ft stem, 6 ft base at 45 degrees: h0 = 0.25 ft, H = 1.5 + 0.25 ft.
    const ShaftGeometry g = shaftGeometry(3.0, 2.0, 45.0);
    EXPECT_DOUBLE_EQ(g.baseDiameter_ft, 6.0);
    EXPECT_NEAR(g.bellHeight_ft, 1.5 / std::tan(45.0 / 57.29) * 1.0 + 0.25, 1e-9);
    const double frustum = 3.142 * ((9 + 36) / 4.0 + 18 / 4.0) * (g.bellHeight_ft - 0.25) / 3;
    EXPECT_NEAR(g.underreamVolume_cuyd, (3.142 / 4 * 36 * 0.25 + frustum) / 27, 1e-9);
    EXPECT_DOUBLE_EQ(shaftGeometry(3.0, 0.0, 45.0).baseDiameter_ft, 3.0);
    EXPECT_DOUBLE_EQ(shaftGeometry(4.0, 2.0, 30.0).straightBottom_ft, 0.5);
}

TEST(ShaftCases, FollowTheDiameterSweepAndLengthVariations) {
    struct Case {
        const char* control;
        const char* shaft;
        const char* extra;  // vary-length or chart records
        std::size_t count;
        double lastDiameter;
        double lastLength;
    };
    const Case cases[] = {
        {"2 1 1 1 0 2 0 0 0 0 0", "3 5 0 0 0 0 1", "", 5, 5.0, 50.0},
        {"2 1 1 1 0 2 1 0 0 0 0", "3 5 0 0 0 0 1", "30 5\n", 5, 3.0, 30.0},
        {"2 1 1 1 0 2 0 1 0 0 0", "2 4 0 0 0 0 1", "30 10 1 1\n0.5 \n", 9, 4.0, 30.0},
        {"2 1 1 1 0 2 0 0 0 0 0", "1 30 0 0 0 0 1", "", 20, 10.5, 50.0},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("T\n1 \n") + c.control + "\n" + c.shaft + "\n0 10 50 2 2\n" + c.extra;
        std::vector<output::RunMessage> notes;
        const auto list = shaftCases(projectFrom(text), notes);
        ASSERT_EQ(list.size(), c.count) << c.control << " " << c.shaft;
        EXPECT_DOUBLE_EQ(list.back().diameter_ft, c.lastDiameter);
        EXPECT_DOUBLE_EQ(list.back().length_ft, c.lastLength);
        EXPECT_EQ(notes.empty(), c.count < 20);
    }
}
