/*
 * Checks the fixed text blocks for the input warnings and errors, and the predicates that decide
 * when each one is shown. The predicates cover a proposed depth below the profile, a sand end with
 * neither friction angle nor blow count, a low unit weight, and a clay top that is too strong.
 * Each predicate is fed a single-layer project, layer or layer end built in place.
 */
#include "input/input_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarvo::input;

namespace {

// One layer from 0 to 20 ft; its 20 ft bottom is the profile depth that the proposed-depth cases
// are compared with.
Layer layerOfType(int type) {
    Layer layer;
    layer.type = type;
    layer.top_ft = 0;
    layer.bottom_ft = 20;
    return layer;
}

} // namespace

// Three blocks start with two empty lines before the banner, while the clay-strength block starts
// at its banner.
TEST(InputMessages, BlocksBeginAfterTwoEmptyLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(proposedDepthWarningLines(),
              (Lines{"", "", "*********************WARNING**********************",
                     "PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
                     "THAN THE TIP OF DRILLED SHAFTS"}));
    EXPECT_EQ(sandWithoutFrictionAngleOrBlowCountLines(),
              (Lines{"", "", "*********************ERROR**********************",
                     "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS",
                     "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS"}));
    EXPECT_EQ(unitWeightMissingLines(),
              (Lines{"", "", "*********************ERROR**********************",
                     "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM",
                     "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL",
                     "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER"}));
    EXPECT_EQ(
        clayStrengthTooHighLines(),
        (Lines{"..........WARNING..........", "THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH",
               "FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE", "GEOMATERIAL IS RECOMMENDED."}));
}

TEST(InputMessages, ProposedDepthBelowTheProfile) {
    struct Case {
        int METHOD;
        double proposedDepth_ft;
        bool expected;
    };
    // Only METHOD 2 is judged, and the depth must exceed the 20 ft bottom: 20.5 is flagged and
    // 20.0 is not, while METHOD 1 passes even at 50 ft.
    const Case cases[] = {{2, 20.5, true}, {2, 20.0, false}, {2, 10.0, false}, {1, 50.0, false}};
    for (const Case& c : cases) {
        Project project;
        project.control.METHOD = c.METHOD;
        project.proposedDepth_ft = c.proposedDepth_ft;
        project.layers = {layerOfType(1)};
        EXPECT_EQ(proposedDepthBelowProfile(project), c.expected)
            << "METHOD " << c.METHOD << ", depth " << c.proposedDepth_ft;
    }
}

TEST(InputMessages, SandNeedsAFrictionAngleOrABlowCount) {
    struct Case {
        int type;
        double phi_deg;
        double N;
        bool expected;
    };
    // A value counts as given from 0.001 up: 0.0009 in both fields still raises the error, 0.001
    // in either one alone clears it, and type 2 is never judged.
    const Case cases[] = {
        {1, 0.0, 0.0, true},    {1, 0.0009, 0.0009, true}, {1, 0.001, 0.0, false},
        {1, 0.0, 0.001, false}, {2, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        const LayerEnd atDepth{.frictionAngle = c.phi_deg, .blowCount = c.N};
        EXPECT_EQ(sandWithoutFrictionAngleOrBlowCount(layerOfType(c.type), atDepth), c.expected)
            << "type " << c.type << ", phi " << c.phi_deg << ", N " << c.N;
    }
}

TEST(InputMessages, UnitWeightBelow50PcfInWeighedSoils) {
    struct Case {
        int type;
        double gamma_pcf;
        bool expected;
    };
    // Types 1, 2, 3 and 5 are flagged at the values below 50 pcf, with 50.0 itself passing; types
    // 4 and 6 to 9 pass even at zero.
    const Case cases[] = {
        {1, 49.9, true}, {2, 0.0, true},  {3, 10.0, true}, {5, 49.0, true}, {1, 50.0, false},
        {4, 0.0, false}, {6, 0.0, false}, {7, 0.0, false}, {8, 0.0, false}, {9, 0.0, false},
    };
    for (const Case& c : cases) {
        const LayerEnd atDepth{.unitWeight = c.gamma_pcf};
        EXPECT_EQ(unitWeightMissing(layerOfType(c.type), atDepth), c.expected)
            << "type " << c.type << ", gamma " << c.gamma_pcf;
    }
}

TEST(InputMessages, ClayStrengthTooHighFromCuOverPaOf2Point5AtTheTop) {
    struct Case {
        int type;
        double cuTop_psf;
        double cuBottom_psf;
        bool expected;
    };
    // The threshold is met at equality, and 5292 / 2.5 puts the pa used here at 2116.8 psf; a
    // large bottom value cannot trigger the warning.
    const Case cases[] = {
        {2, 5292.0, 1000.0, true},  // cu / pa = 2.5 exactly
        {2, 5291.9, 9000.0, false}, // only the top counts
        {3, 8000.0, 8000.0, false}, // shale is not judged by clay criteria
    };
    for (const Case& c : cases) {
        Layer layer = layerOfType(c.type);
        layer.ends[0].cohesion = c.cuTop_psf;
        layer.ends[1].cohesion = c.cuBottom_psf;
        EXPECT_EQ(clayStrengthTooHigh(layer), c.expected)
            << "type " << c.type << ", cu " << c.cuTop_psf;
    }
}
