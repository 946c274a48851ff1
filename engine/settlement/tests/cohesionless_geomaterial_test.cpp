/*
 * Covers the cohesionless geomaterial's modulus and gradient, taken from Young's modulus or from
 * blow counts, and the socket's embedded length. It also covers the elastic pile solution, the
 * 15-row top load-movement curve built on it, and inputs that give no curve. One reference shaft
 * serves both the solution and the curve checks.
 */
#include "settlement/cohesionless_geomaterial.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::settlement;
using qarvo::input::Layer;

namespace {

constexpr double kRelative = 1e-9;

// The allowed error scales with the expected value, so an expected zero must match exactly.
void expectRelative(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRelative) << what;
}

// A type 5 layer from 10 to 40 ft; ends[0] holds the top values and ends[1] the bottom values.
Layer decomposedRock(double Etop_tsf, double Ebottom_tsf, double Ntop, double Nbottom) {
    Layer l;
    l.type = 5;
    l.top_ft = 10.0;
    l.bottom_ft = 40.0;
    l.ends[0].youngModulus = Etop_tsf;
    l.ends[1].youngModulus = Ebottom_tsf;
    l.ends[0].blowCount = Ntop;
    l.ends[1].blowCount = Nbottom;
    return l;
}

// A 3 ft socket embedded 30 ft in decomposed rock of N = 20 (Em = 542,900
// psf), rho = 0.8, Ec = 4e6 psi, Qs,ult = 150 tons, Qb,max = 100 tons.
CohesionlessGeomaterial referenceShaft() {
    // Ec is converted from psi to tsf by 144/2000, so 4e6 psi becomes 288,000 tsf.
    return {30.0, 3.0, modulusFromBlowCount_psf(20.0), 0.8, 4.0e6 * 144.0 / 2000.0, 150.0, 100.0};
}

} // namespace

TEST(CohesionlessGeomaterialModulus, FromYoungsModulusOrBlowCount) {
    struct Case {
        const char* what;
        double Etop_tsf, Ebottom_tsf, Ntop, Nbottom, N;
        double Em_psf, rho;
    };
    // With moduli given, Em is the bottom modulus (300 tsf × 2000 = 600,000 psf), and rho is the
    // mean over the bottom modulus (200/300). From blow counts, Em uses the passed N, and rho is
    // Ntop/Nbottom (10/20 and 30/20). A bottom modulus of 0.001 tsf still falls to the blow-count
    // branch.
    const Case cases[] = {
        {"modulus given", 100.0, 300.0, 10.0, 20.0, 15.0, 600000.0, 200.0 / 300.0},
        {"from N = 20", 0.0, 0.0, 10.0, 20.0, 20.0, 46545.4 * std::pow(20.0, 0.82), 0.5},
        {"bottom modulus at the threshold", 50.0, 0.001, 30.0, 20.0, 25.0,
         46545.4 * std::pow(25.0, 0.82), 1.5},
    };
    for (const Case& c : cases) {
        Warnings warnings;
        const GeomaterialModulus m = geomaterialModulus(
            decomposedRock(c.Etop_tsf, c.Ebottom_tsf, c.Ntop, c.Nbottom), 2, c.N, warnings);
        expectRelative(m.modulus_psf, c.Em_psf, c.what);
        expectRelative(m.gradient, c.rho, c.what);
        EXPECT_TRUE(warnings.empty()) << c.what;
    }
    // 46545.4 × 20^0.82 is about 542,900 psf.
    EXPECT_NEAR(modulusFromBlowCount_psf(20.0), 542900.0, 5.0);
}

// With a zero bottom blow count, rho is 1 and Em comes from the passed N of 12. The warning counts
// layers from 1, so index 2 is reported as LAYER 3.
TEST(CohesionlessGeomaterialModulus, ZeroBottomBlowCountTakesAUniformGeomaterialWithAWarning) {
    Warnings warnings;
    const GeomaterialModulus m =
        geomaterialModulus(decomposedRock(0.0, 0.0, 10.0, 0.0), 2, 12.0, warnings);
    EXPECT_DOUBLE_EQ(m.gradient, 1.0);
    expectRelative(m.modulus_psf, modulusFromBlowCount_psf(12.0), "Em from N at the tip");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LAYER 3"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("rho = 1"), std::string::npos) << warnings[0];
}

// Layers run 0–10, 10–25 and 25–60 ft. In the first layer, the tip depth itself is returned.
// Deeper, the length is measured from the top of the layer above the tip layer: 20 − 0 = 20 and 40
// − 10 = 30. A tip at 10 ft gives no embedment, so the tip layer's bottom of 60 is returned.
TEST(CohesionlessGeomaterialEmbedment, MeasuredFromTheTopOfTheLayerAboveTheTipLayer) {
    std::vector<Layer> layers(3);
    const double bottoms[] = {10.0, 25.0, 60.0};
    double top = 0.0;
    for (std::size_t k = 0; k < 3; ++k) {
        layers[k].top_ft = top;
        layers[k].bottom_ft = bottoms[k];
        top = bottoms[k];
    }
    EXPECT_DOUBLE_EQ(embeddedLength_ft(layers, 0, 8.0), 8.0);
    EXPECT_DOUBLE_EQ(embeddedLength_ft(layers, 1, 20.0), 20.0);
    EXPECT_DOUBLE_EQ(embeddedLength_ft(layers, 2, 40.0), 30.0);
    EXPECT_DOUBLE_EQ(embeddedLength_ft(layers, 2, 10.0), 60.0)
        << "no embedment: the tip layer's bottom";
}

// The reference shaft gives positive values throughout, so the optional result must be present.
TEST(CohesionlessGeomaterialCurve, ElasticSolutionMatchesTheHandCalculation) {
    Warnings warnings;
    const auto s = elasticPileSolution(referenceShaft(), warnings);
    ASSERT_TRUE(s);
    // Reference values worked out independently from the published formulas.
    EXPECT_NEAR(s->zeta, 3.960813, 1e-6);
    EXPECT_NEAR(s->muL, 0.2705924, 1e-7);
    EXPECT_NEAR(s->R, 0.1095054, 1e-7);
    EXPECT_NEAR(s->topLoad_lb, 315886.9, 0.5);
    EXPECT_NEAR(s->topMovement_ft, 0.02123854, 1e-8);
}

TEST(CohesionlessGeomaterialCurve, ElasticBranchIsProportionalAndTheLastPointHoldsTheCapacity) {
    Warnings warnings;
    const auto rows = cohesionlessGeomaterialCurve(referenceShaft(), warnings);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(warnings.empty());
    // Row 10 closes the elastic branch, and rows 1 to 10 are its tenths in both load and movement.
    const RockTipRow& elastic = (*rows)[9];
    for (int k = 1; k <= 10; ++k) {
        const RockTipRow& r = (*rows)[static_cast<std::size_t>(k - 1)];
        expectRelative(r.topLoad_tons, elastic.topLoad_tons * k / 10.0,
                       "load, row " + std::to_string(k));
        expectRelative(r.topMovement_ft, elastic.topMovement_ft * k / 10.0,
                       "movement, row " + std::to_string(k));
    }
    // The tip branch: four equal steps from Pt to Qs + Qb,max.
    const double dQ_tons = 250.0 - elastic.topLoad_tons;
    // The whole movement added over the four tip steps; row 14 sits at elastic + dw.
    const double dw_ft = 0.23738944;
    for (int k = 1; k <= 4; ++k) {
        const RockTipRow& r = (*rows)[static_cast<std::size_t>(9 + k)];
        EXPECT_NEAR(r.topLoad_tons, elastic.topLoad_tons + 0.25 * k * dQ_tons, 1e-9);
        EXPECT_NEAR(r.topMovement_ft, elastic.topMovement_ft + 0.25 * k * dw_ft, 1e-7);
    }
    // Row 15 repeats row 14's load at 1.2 times its movement.
    EXPECT_DOUBLE_EQ((*rows)[14].topLoad_tons, (*rows)[13].topLoad_tons);
    EXPECT_NEAR((*rows)[13].topLoad_tons, 250.0, 1e-9);
    expectRelative((*rows)[14].topMovement_ft, 1.2 * (*rows)[13].topMovement_ft, "row 15 movement");
    // The tip columns stay zero for this method.
    for (const RockTipRow& r : *rows) {
        EXPECT_EQ(r.tipLoad_tons, 0.0);
        EXPECT_EQ(r.tipMovement_ft, 0.0);
    }
}

// Each input outside the elastic solution gives no curve and exactly one warning naming that
// input.
TEST(CohesionlessGeomaterialCurve, InputOutsideTheElasticSolutionGivesNoCurve) {
    struct Case {
        const char* what;
        CohesionlessGeomaterial g;
        const char* warned;
    };
    CohesionlessGeomaterial noModulus = referenceShaft();
    noModulus.modulus_psf = 0.0; // N = 0 and no Young's modulus
    CohesionlessGeomaterial softTop = referenceShaft();
    softTop.modulusGradient = 0.0; // zeta = ln of a negative number
    CohesionlessGeomaterial noDiameter = referenceShaft();
    noDiameter.socketDiameter_ft = 0.0;
    const Case cases[] = {{"no modulus", noModulus, "modulus Em"},
                          {"rho = 0", softTop, "rho"},
                          {"no diameter", noDiameter, "socket diameter"}};
    for (const Case& c : cases) {
        Warnings warnings;
        EXPECT_FALSE(cohesionlessGeomaterialCurve(c.g, warnings)) << c.what;
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
    }
}
