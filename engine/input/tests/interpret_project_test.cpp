/*
 * Exercises interpretProject, which turns a ProjectInput in English or SI units into a Project in
 * feet, psf, tsf and tons, together with a list of warning strings. The helpers build layer
 * records that set a type, a bottom depth and selected end values. projectWith wraps these records
 * with a shaft of 3, a water table of 10 and a design control of 30, all in the chosen units. The
 * tests read the interpreted layers, their per-end reported values and estimate markers, the shaft
 * and length defaults, and the warnings. estimatedAlpha and the stress and angle functions are
 * also called directly to confirm the values used.
 */
#include "input/effective_stress.h"
#include "input/estimated_parameters.h"
#include "input/friction_angle.h"
#include "input/interpret_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qarvo::input;

namespace {

// Type 2 record with equal unit weight at both ends. No top depth is set, because each interpreted
// layer starts at the previous record's bottom and the first starts at 0.
LayerRecord clayRecord(double bottom, double cuTop, double cuBottom, double gamma = 120.0) {
    LayerRecord record;
    record.type = 2;
    record.bottomDepth = bottom;
    record.ends[0] = {.unitWeight = gamma, .cohesion = cuTop};
    record.ends[1] = {.unitWeight = gamma, .cohesion = cuBottom};
    return record;
}

// Type 1 record with only unit weight and blow counts set; the beta tests use sandMethod 2, and
// the angle tests use 1 and 3.
LayerRecord sandRecord(double bottom, int method, double NTop, double NBottom,
                       double gamma = 120.0) {
    LayerRecord record;
    record.type = 1;
    record.bottomDepth = bottom;
    record.sandMethod = method;
    record.ends[0] = {.unitWeight = gamma, .blowCount = NTop};
    record.ends[1] = {.unitWeight = gamma, .blowCount = NBottom};
    return record;
}

// Record with only a type and a bottom, all end values left at their defaults; used for rock types
// and the warning cases.
LayerRecord layerRecord(int type, double bottom) {
    LayerRecord record;
    record.type = type;
    record.bottomDepth = bottom;
    return record;
}

// A proposed depth of 30 (ft or m) on a 3 (ft or m) shaft.
ProjectInput projectWith(std::vector<LayerRecord> layers, UnitSystem units = UnitSystem::English) {
    // layerCount is taken from the vector so that it matches the records; designControl fills both
    // the proposed depth and the design load, as the first SI test shows.
    ProjectInput input;
    input.title = "TEST";
    input.units = units;
    input.shaft.DSTART = 3.0;
    input.shaft.DIALIM = 3.0;
    input.profile.layerCount = static_cast<int>(layers.size());
    input.profile.WTD = 10.0;
    input.profile.designControl = 30.0;
    input.profile.FST = 2.5;
    input.profile.FSB = 3.0;
    input.layers = std::move(layers);
    return input;
}

constexpr double kRelative = 1e-12;

// The tolerance is 1e-12 of the expected value plus 1e-12 absolute, so expected zeros still get a
// margin.
void expectRelative(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRelative + 1e-12) << what;
}

} // namespace

TEST(InterpretProject, SiClayLayerIsConvertedToFeetAndPsf) {
    LayerRecord clay = clayRecord(10.0, 50.0, 50.0, 18.0);
    clay.ends[0].maxSideFriction = 100.0;
    ProjectInput input = projectWith({clay}, UnitSystem::SI);
    input.profile.WTD = 2.0;
    input.profile.designControl = 8.0; // a proposed depth in m
    input.shaft.DSTART = 1.0;
    input.shaft.DIALIM = 1.5;
    input.shaft.TOPLENG = 1.5;
    input.shaft.BS = 0.5;
    input.shaft.EPILE = 2.5e7; // kPa
    input.control.PINC = 0.5;
    input.tzDepths = {2.0, 4.5};

    // Lengths scale by 3.2808 ft per m and stresses by 20.885 psf per kPa: 10 m gives 32.808 ft,
    // 50 kPa gives 1044.25 psf, and 18 kN/m³ becomes 114.5862 pcf.
    const Project p = interpretProject(input).project;
    const Layer& layer = p.layers.at(0);
    expectRelative(layer.top_ft, 0.0, "top");
    expectRelative(layer.bottom_ft, 32.808, "bottom");
    for (const LayerEnd& end : layer.ends) {
        expectRelative(end.cohesion, 1044.25, "cu");
        expectRelative(end.unitWeight, 114.5862, "unit weight");
    }
    expectRelative(layer.ends[0].maxSideFriction, 2088.5, "maximum side friction given");
    // The bottom end had no maximum side friction, so it takes 1e10, the no-limit value also seen
    // for end bearing below.
    EXPECT_EQ(layer.ends[1].maxSideFriction, 1e10);
    // cu / pa = 0.493: alpha 0.55, estimated.
    for (std::size_t i = 0; i < 2; ++i) {
        expectRelative(layer.methodParameter[i], 0.55, "alpha");
        EXPECT_EQ(layer.reported[i].markers.alpha, kEstimated);
    }
    expectRelative(p.waterTable_ft, 6.5616, "water table");
    expectRelative(p.proposedDepth_ft, 26.2464, "proposed depth");
    // The 8 in designControl is also converted as kN: 8 × 0.1124 = 0.8992 tons.
    expectRelative(p.designLoad_tons, 0.8992, "design-control value converted as a load");
    expectRelative(p.shaft.DSTART_ft, 3.2808, "DSTART");
    expectRelative(p.shaft.DIALIM_ft, 4.9212, "DIALIM");
    expectRelative(p.shaft.TOPLENG_ft, 4.9212, "TOPLENG");
    expectRelative(p.shaft.BS_ft, 1.6404, "BS");
    expectRelative(p.control.PINC_ft, 1.6404, "PINC");
    EXPECT_EQ(p.shaft.EPILE, 2.5e7);
    // EPILE keeps its kPa value; EPILE_tsf multiplies by 20.885 psf per kPa and divides by 2000
    // psf per ton.
    expectRelative(p.shaft.EPILE_tsf, 2.5e7 * 20.885 / 2000, "EPILE in tsf");
    ASSERT_EQ(p.tzDepths_ft.size(), 2u);
    expectRelative(p.tzDepths_ft[1], 4.5 * 3.2808, "t-z depth");
}

TEST(InterpretProject, SiDesignLoadIsConvertedToTons) {
    ProjectInput input = projectWith({clayRecord(20, 1000, 1000)}, UnitSystem::SI);
    input.control.METHOD = 1;
    input.profile.designControl = 1000.0; // kN
    // 1000 kN × 0.1124 tons per kN = 112.4 tons.
    expectRelative(interpretProject(input).project.designLoad_tons, 112.4, "design load");
}

TEST(InterpretProject, RockAndConcreteModuliAreConvertedToTsf) {
    struct Case {
        UnitSystem units;
        int type;
        double modulus; // psi or kPa
        double expected_tsf;
    };
    // English psi × 144 / 2000 gives tsf (1e6 gives 72000), and SI kPa × 20.885 / 2000 does the
    // same (5e6 gives 52212.5). Type 5 carries its modulus in youngModulus, the other types in
    // elasticModulus.
    const Case cases[] = {
        {UnitSystem::English, 4, 1e6, 72000.0}, {UnitSystem::English, 7, 5e5, 36000.0},
        {UnitSystem::SI, 6, 5e6, 52212.5},      {UnitSystem::English, 5, 1000.0, 72.0},
        {UnitSystem::SI, 5, 1e5, 1044.25},
    };
    for (const Case& c : cases) {
        LayerRecord rock = layerRecord(c.type, 20);
        for (LayerEnd& end : rock.ends) {
            end.elasticModulus = c.type == 5 ? 0.0 : c.modulus;
            end.youngModulus = c.type == 5 ? c.modulus : 0.0;
        }
        const Layer layer = interpretProject(projectWith({rock}, c.units)).project.layers.at(0);
        const double converted =
            c.type == 5 ? layer.ends[1].youngModulus : layer.ends[1].elasticModulus;
        expectRelative(converted, c.expected_tsf, "type " + std::to_string(c.type));
    }
}

TEST(InterpretProject, SiRockLengthsAndStrengthsConvertedSlumpKept) {
    LayerRecord rock = layerRecord(6, 5);
    for (LayerEnd& end : rock.ends) {
        end.rockStrength = 1000.0; // kPa
        end.socketDiameter = 1.2;  // m
        end.concreteSlump = 0.2;   // m, converted by the weak-rock method itself
        end.interfaceCondition = 1;
    }
    LayerRecord strong = layerRecord(4, 10);
    for (LayerEnd& end : strong.ends) {
        end.concreteStrength = 30000.0;
        end.discontinuitySpacing = 0.5;
        end.discontinuityThickness = 0.01;
    }
    // 1000 kPa becomes 20885 psf and 1.2 m becomes 3.93696 ft; the hard-rock concrete strength of
    // 30000 kPa becomes 626550 psf, and spacing and thickness scale by 3.2808.
    const Project p = interpretProject(projectWith({rock, strong}, UnitSystem::SI)).project;
    const LayerEnd& weak = p.layers.at(0).ends[1];
    expectRelative(weak.rockStrength, 20885.0, "rock strength");
    expectRelative(weak.socketDiameter, 3.93696, "socket diameter");
    EXPECT_EQ(weak.concreteSlump, 0.2);
    const LayerEnd& hard = p.layers.at(1).ends[0];
    expectRelative(hard.concreteStrength, 626550.0, "concrete strength");
    expectRelative(hard.discontinuitySpacing, 1.6404, "discontinuity spacing");
    expectRelative(hard.discontinuityThickness, 0.032808, "discontinuity thickness");
}

TEST(InterpretProject, ShaftRecordAdjustments) {
    struct Case {
        double RATIO;
        double DIALIM;
        double expectedRatio;
        double expectedDialim_ft;
    };
    // A DIALIM below DSTART, which is 3 here, is raised to DSTART, and this covers zero as well.
    const Case cases[] = {
        {1.0, 4.0, 0.0, 4.0}, // base as wide as the shaft: straight shaft
        {1.0000001, 4.0, 1.0000001, 4.0},
        {2.0, 2.0, 2.0, 3.0}, // maximum below minimum diameter
        {0.0, 0.0, 0.0, 3.0},
    };
    for (const Case& c : cases) {
        ProjectInput input = projectWith({clayRecord(40, 1000, 1000)});
        input.shaft.RATIO = c.RATIO;
        input.shaft.DIALIM = c.DIALIM;
        const Shaft shaft = interpretProject(input).project.shaft;
        EXPECT_EQ(shaft.RATIO, c.expectedRatio) << "RATIO " << c.RATIO;
        EXPECT_EQ(shaft.DIALIM_ft, c.expectedDialim_ft) << "DIALIM " << c.DIALIM;
    }
}

TEST(InterpretProject, VaryLengthAndChartDefaults) {
    struct Case {
        UnitSystem units;
        double TOPLENG;
        VaryLength expectedVary;
        double expectedChartPdmin_ft;
        double expectedDiamincr_ft;
    };
    // Proposed depth 30 on a shaft of 3: PDMIN 0.7 x 30 = 21, but at least
    // 6 x 3 + TOPLENG; chart PDMIN 0.3 x 30 = 9.
    const Case cases[] = {
        {UnitSystem::English, 0.0, {21.0, 3.0}, 9.0, 0.5},
        {UnitSystem::English, 5.0, {23.0, 3.0}, 9.0, 0.5},
        {UnitSystem::SI, 0.0, {21.0 * 3.2808, 3.2808}, 9.0 * 3.2808, 0.15 * 3.2808},
    };
    // The SI expectations are the English numbers times 3.2808, except DIAMINCR, whose default is
    // 0.15 m against 0.5 ft.
    for (const Case& c : cases) {
        ProjectInput input = projectWith({clayRecord(40, 1000, 1000)}, c.units);
        input.control.IPENT = 1;
        input.control.IChart = 1;
        input.shaft.TOPLENG = c.TOPLENG;
        input.chart.PDSETT = {0.1, 0.25};
        const Project p = interpretProject(input).project;
        const std::string what = "TOPLENG " + std::to_string(c.TOPLENG);
        expectRelative(p.varyLength.PDMIN_ft, c.expectedVary.PDMIN_ft, what);
        expectRelative(p.varyLength.PDINCR_ft, c.expectedVary.PDINCR_ft, what);
        expectRelative(p.chart.PDMIN_ft, c.expectedChartPdmin_ft, what);
        expectRelative(p.chart.PDINCR_ft, c.expectedVary.PDINCR_ft, what);
        expectRelative(p.chart.DIAMINCR_ft, c.expectedDiamincr_ft, what);
        // PDSETT stays in the input unit, unconverted.
        EXPECT_EQ(p.chart.PDSETT_inOrM, (std::vector<double>{0.1, 0.25}));
    }
}

TEST(InterpretProject, GivenRecordValuesAreKept) {
    ProjectInput input = projectWith({clayRecord(40, 1000, 1000)});
    input.control.IPENT = 1;
    input.varyLength = {25.0, 2.0};
    const VaryLength vary = interpretProject(input).project.varyLength;
    // Values given in the record replace the 21 and 3 that projectWith's proposed depth would
    // otherwise produce.
    EXPECT_EQ(vary.PDMIN_ft, 25.0);
    EXPECT_EQ(vary.PDINCR_ft, 2.0);
}

TEST(InterpretProject, LimitsDefaultPerEndAndTheBottomLrfdFactorsAreKept) {
    LayerRecord clay = clayRecord(20, 1000, 1000);
    clay.ends[0].maxEndBearing = 5e-11; // below 1e-10: not given
    clay.ends[1].maxEndBearing = 20000.0;
    clay.ends[0].lrfdSideFactor = 0.9;
    clay.ends[0].lrfdTipFactor = 0.8;
    clay.ends[1].lrfdSideFactor = 0.45;
    clay.ends[1].lrfdTipFactor = 0.4;
    const Layer layer = interpretProject(projectWith({clay})).project.layers.at(0);
    // A limit counts as given only from 1e-10 up; smaller values, and the unset zero side
    // friction, become 1e10.
    EXPECT_EQ(layer.ends[0].maxEndBearing, 1e10);
    EXPECT_EQ(layer.ends[1].maxEndBearing, 20000.0);
    EXPECT_EQ(layer.ends[0].maxSideFriction, 1e10);
    // The bottom end's LRFD factors are copied to the layer and to both ends, and the top's 0.9
    // and 0.8 are dropped.
    EXPECT_EQ(layer.lrfdSideFactor, 0.45);
    EXPECT_EQ(layer.lrfdTipFactor, 0.4);
    for (const LayerEnd& end : layer.ends) {
        EXPECT_EQ(end.lrfdSideFactor, 0.45);
        EXPECT_EQ(end.lrfdTipFactor, 0.4);
    }
}

TEST(EstimatedAlpha, ByCuOverPa) {
    struct Case {
        double cu_psf;
        double alpha;
    };
    // With pa at 2116.8 psf, ratios up to 1.5 give 0.55, and the rows at 2.0 and 2.4 fit 0.55 −
    // 0.1 (r − 1.5). At 2.5 the value drops to 0.40 and stays there.
    const Case cases[] = {
        {0.0, 0.55},     {1044.25, 0.55}, {3175.2, 0.55}, // ratio up to 1.5
        {4233.6, 0.50},                                   // ratio 2.0
        {5080.32, 0.46},                                  // ratio 2.4
        {5292.0, 0.40},  {20000.0, 0.40},                 // ratio 2.5 and up
    };
    for (const Case& c : cases)
        EXPECT_NEAR(estimatedAlpha(c.cu_psf), c.alpha, 1e-12) << "cu " << c.cu_psf;
}

TEST(InterpretProject, AlphaIsEstimatedOnlyWhenZeroAtBothEnds) {
    // A nonzero value at either end makes alpha given for the whole layer, so the zero top stays
    // zero and is marked kNotEstimated.
    LayerRecord given = clayRecord(20, 4233.6, 5292.0);
    given.methodParameter = {0.0, 0.3};
    const LayerRecord leftZero = clayRecord(40, 4233.6, 5292.0);
    const Project p = interpretProject(projectWith({given, leftZero})).project;
    EXPECT_EQ(p.layers[0].methodParameter[0], 0.0);
    EXPECT_EQ(p.layers[0].methodParameter[1], 0.3);
    EXPECT_EQ(p.layers[0].reported[0].markers.alpha, kNotEstimated);
    // The all-zero layer gets 4233.6 psf, a ratio of 2.0, so 0.50 at the top; at the bottom it
    // gets 5292 psf, a ratio of 2.5, so 0.40.
    EXPECT_NEAR(p.layers[1].methodParameter[0], 0.50, 1e-12);
    EXPECT_NEAR(p.layers[1].methodParameter[1], 0.40, 1e-12);
    EXPECT_EQ(p.layers[1].reported[1].markers.alpha, kEstimated);
}

TEST(InterpretProject, SandBetaIsEstimatedAtTheEndsForTheReportOnly) {
    // Layer 1, 0..16 ft, N 30: 1.5 limited to 1.2 at the top, 1.5 - 0.135 x 4
    // = 0.96 at 16 ft. Layer 2, 16..100 ft: N 10 at 16 ft gives 0.96 x 10/15
    // = 0.64; 1.5 - 1.35 = 0.15 at 100 ft is limited to 0.25.
    const Project p =
        interpretProject(projectWith({sandRecord(16, 2, 30, 30), sandRecord(100, 2, 10, 30)}))
            .project;
    // Rows are layers, and columns are the top and bottom ends.
    const double expected[2][2] = {{1.2, 0.96}, {0.64, 0.25}};
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t i = 0; i < 2; ++i) {
            const Layer& layer = p.layers[k];
            EXPECT_NEAR(layer.reported[i].methodParameter, expected[k][i], 1e-12)
                << "layer " << k + 1 << ", end " << i;
            EXPECT_EQ(layer.reported[i].markers.beta, kEstimated);
            EXPECT_EQ(layer.methodParameter[i], 0.0) << "the depth walk estimates beta itself";
        }
}

TEST(InterpretProject, SandBetaGivenOrOtherMethodIsNotEstimated) {
    LayerRecord given = sandRecord(16, 2, 30, 30);
    given.methodParameter = {0.5, 0.0};
    // The top's 0.5 makes beta given for the layer, so the bottom's zero is not filled in;
    // sandMethod 1 gets no beta estimate at all.
    const Project p = interpretProject(projectWith({given, sandRecord(30, 1, 30, 30)})).project;
    EXPECT_EQ(p.layers[0].reported[1].methodParameter, 0.0);
    EXPECT_EQ(p.layers[0].reported[0].markers.beta, kNotEstimated);
    EXPECT_EQ(p.layers[1].reported[0].markers.beta, kNotEstimated);
}

TEST(InterpretProject, NcIsEstimatedByDepthOverMinimumDiameter) {
    // D = 3 ft: Nc = 6 (1 + 0.2 z / 3), at most 9 (clay) or 7 (shale).
    LayerRecord shale = clayRecord(20, 1000, 1000);
    shale.type = 3;
    LayerRecord givenNc = clayRecord(40, 1000, 1000);
    givenNc.ends[0].bearingCoefficientNc = 8.0;
    const Project p = interpretProject(projectWith({clayRecord(4.5, 1000, 1000), shale,
                                                    clayRecord(30, 1000, 1000), givenNc}))
                          .project;
    // Layer 1 runs from 0 to 4.5 ft, giving 6 at the top and 6 × 1.3 = 7.8 at the bottom. The
    // shale runs from 4.5 to 20 ft and already exceeds 7 at its top. The clay from 20 ft gives 6 ×
    // (1 + 4/3) = 14, held at 9.
    const double expected[3][2] = {{6.0, 7.8}, {7.0, 7.0}, {9.0, 9.0}};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < 2; ++i) {
            const Layer& layer = p.layers[k];
            EXPECT_NEAR(layer.reported[i].Nc, expected[k][i], 1e-12)
                << "layer " << k + 1 << ", end " << i;
            EXPECT_EQ(layer.reported[i].markers.Nc, kEstimated);
            EXPECT_EQ(layer.ends[i].bearingCoefficientNc, 0.0) << "the depth walk has its own rule";
        }
    // A given Nc at one end makes the layer given: the top keeps 8 and the zero bottom stays zero.
    EXPECT_EQ(p.layers[3].reported[0].Nc, 8.0);
    EXPECT_EQ(p.layers[3].reported[1].Nc, 0.0);
    EXPECT_EQ(p.layers[3].reported[0].markers.Nc, kNotEstimated);
}

TEST(InterpretProject, NcWithoutAPositiveDiameterTakesItsLimitAndWarns) {
    LayerRecord shale = clayRecord(20, 1000, 1000);
    shale.type = 3;
    ProjectInput input = projectWith({clayRecord(10, 1000, 1000), shale});
    input.shaft.DSTART = 0.0;
    input.shaft.DIALIM = 0.0;
    const Interpretation result = interpretProject(input);
    EXPECT_EQ(result.project.layers[0].reported[0].Nc, 9.0);
    EXPECT_EQ(result.project.layers[0].reported[1].Nc, 9.0);
    EXPECT_EQ(result.project.layers[1].reported[1].Nc, 7.0);
    // There is one warning per estimated end, two layers with two ends each. The first is layer
    // 1's top at 0 ft and the last is the shale's bottom at 20 ft.
    ASSERT_EQ(result.warnings.size(), 4u);
    EXPECT_EQ(result.warnings[0],
              "LAYER 1 (CLAY) AT 0.00 FT: THE END BEARING COEFFICIENT Nc IS ESTIMATED WITHOUT A "
              "POSITIVE MINIMUM SHAFT DIAMETER; 9.00 IS USED");
    EXPECT_NE(result.warnings[3].find("LAYER 2 (CLAY SHALE) AT 20.00 FT"), std::string::npos);
}

TEST(InterpretProject, SandAnglesAreEstimatedFromBlowCountAndStress) {
    // Dry sand over the water table at 10 ft, then submerged sand.
    const ProjectInput input =
        projectWith({sandRecord(8.6, 1, 12, 20, 115), sandRecord(30, 3, 25, 40, 125)});
    const Project p = interpretProject(input).project;
    for (const Layer& layer : p.layers)
        for (std::size_t i = 0; i < 2; ++i) {
            const double z_ft = i == 0 ? layer.top_ft : layer.bottom_ft;
            // The expectation reruns the stress and angle functions on the interpreted layers with
            // the same water table. This checks the depths, stresses and blow counts passed in,
            // not the curve values.
            const double sigmaV_psf = effectiveVerticalStress_psf(p.layers, 10.0, z_ft);
            const double phi_deg = qarvo::input::frictionAngleFromBlowCount_deg(
                layer.ends[i].blowCount, sigmaV_psf);
            EXPECT_NEAR(layer.ends[i].frictionAngle, phi_deg, 1e-12) << "z " << z_ft;
            EXPECT_EQ(layer.ends[i].interfaceAngle, layer.ends[i].frictionAngle) << "z " << z_ft;
            EXPECT_EQ(layer.reported[i].markers.phi, kEstimated);
            EXPECT_EQ(layer.reported[i].markers.delta, kEstimated);
        }
    // The stress at 30 ft crosses the bottom at 8.6 ft and the water table.
    EXPECT_GT(p.layers[1].ends[1].frictionAngle, 30.0);
    // With estimated angles present, anyEstimated returns true.
    EXPECT_TRUE(anyEstimated(p));
}

TEST(InterpretProject, GivenSandAnglesAreKept) {
    LayerRecord sand = sandRecord(20, 1, 20, 20);
    sand.ends[0].frictionAngle = 32.0;
    sand.ends[1].frictionAngle = 34.0;
    sand.ends[1].interfaceAngle = 28.0;
    // The bottom interface angle of 28 differs from its 34 friction angle and is still kept, not
    // replaced by it.
    const Layer layer = interpretProject(projectWith({sand})).project.layers.at(0);
    EXPECT_EQ(layer.ends[0].frictionAngle, 32.0);
    EXPECT_EQ(layer.ends[1].interfaceAngle, 28.0);
    EXPECT_EQ(layer.reported[0].markers.phi, kNotEstimated);
    EXPECT_EQ(layer.reported[1].markers.delta, kNotEstimated);
}

TEST(InterpretProject, NothingEstimatedInARockProfile) {
    const Project p =
        interpretProject(projectWith({layerRecord(4, 10), layerRecord(5, 20), layerRecord(6, 30),
                                      layerRecord(7, 40), layerRecord(8, 50), layerRecord(9, 60)}))
            .project;
    // Types 4 to 9 get none of the soil estimates, so anyEstimated is false even with every end
    // value left at zero.
    EXPECT_FALSE(anyEstimated(p));
    EXPECT_EQ(p.rockLayerCount, 3); // types 4, 6 and 7
}

TEST(InterpretProject, LayerBottomNotBelowItsTopIsReported) {
    const Interpretation result =
        interpretProject(projectWith({layerRecord(4, 10), layerRecord(4, 10), layerRecord(4, 8)}));
    // Layer 2's bottom equals its top, and layer 3's bottom of 8 lies above its top of 10; each
    // raises one warning.
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_EQ(result.warnings[0],
              "LAYER 2 (STRONG ROCK) AT 10.00 FT: THE LAYER BOTTOM IS NOT BELOW ITS TOP; THE "
              "LAYER HAS NO THICKNESS");
    // The thin layer's top is still the previous bottom, 10, and depths are not reordered.
    EXPECT_EQ(result.project.layers[2].top_ft, 10.0);
}

TEST(InterpretProject, FactorsOfSafetyThatAreNotPositiveBecomeOne) {
    ProjectInput input = projectWith({clayRecord(40, 1000, 1000)});
    input.profile.FST = 0.0;
    input.profile.FSB = -2.0;
    const Interpretation result = interpretProject(input);
    // Zero and negative factors both become 1, each with its own warning, side friction first.
    EXPECT_EQ(result.project.FST, 1.0);
    EXPECT_EQ(result.project.FSB, 1.0);
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_EQ(result.warnings[0], "THE FACTOR OF SAFETY FOR SIDE FRICTION IS NOT POSITIVE; 1 IS USED");
}
