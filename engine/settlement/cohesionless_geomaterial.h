// Load-settlement of a shaft tipped in decomposed rock or gravel (soil type
// 5), a cohesionless intermediate geomaterial, after O'Neill, Townsend,
// Hassan, Buller and Chan (1996), "Load transfer for drilled shafts in
// intermediate geomaterials" (FHWA-RD-95-172): the closed-form elastic
// solution of a compressible pile in a soil whose modulus grows with depth
// (Randolph and Wroth, 1978, "Analysis of deformation of vertically loaded
// piles", ASCE J. Geotech. Eng. Div. 104(GT12)) up to full mobilisation of
// the side resistance, then a straight tip branch up to the side and base
// capacities together.
//
// The effective stress at the tip, the blow count and the socket diameter
// are those of the capacity computation (capacity/decomposed_rock.h): the
// stress at the middle of the tip layer, or at the walk's deepest foot when
// the tip lies within two socket diameters of it.
//
// The geomaterial's modulus is the Young's modulus given at the bottom of
// the tip layer, or Em = 22 pa N^0.82 from the blow count at the tip; its
// gradient rho is the ratio of the mean modulus (or the top blow count) to
// the bottom one. Ten points share the elastic branch in equal steps, four
// the tip branch, and the last holds the full capacity at 1.2 times the
// movement.
//
// Units: lengths and movements in ft, stresses and the geomaterial modulus
// in psf, the concrete modulus in tsf, forces in lb inside the formulas,
// tons in the points.
//
// Deviations, all guards:
// - a zero blow count at the bottom of a layer without a modulus leaves rho
//   undefined: rho = 1 (a uniform geomaterial) is used, with a warning;
// - the values at the tip of a shaft below the profile are the tip layer's
//   bottom values, and a missing socket diameter is replaced by the
//   smallest shaft diameter before the tip's nearness to the walk's deepest
//   foot is tested, both as in the capacity computation;
// - a modulus, socket diameter, modulus gradient or load ratio for which the
//   elastic solution has no finite value gives no curve, with a warning.
#pragma once

#include "capacity/case_result.h"
#include "input/project.h"
#include "settlement/rock_tip_curve.h"

#include <span>

namespace qarvo::settlement {

// What the method takes from the capacity computation of the case.
struct CohesionlessGeomaterial {
    double embeddedLength_ft = 0.0;   // Ls
    double socketDiameter_ft = 0.0;   // Ds
    double modulus_psf = 0.0;         // Em
    double modulusGradient = 0.0;     // rho
    double concreteModulus_tsf = 0.0; // Ec
    double ultimateSide_tons = 0.0;   // Qs,ult of the whole shaft
    double ultimateTip_tons = 0.0;    // Qb,max of the geomaterial at the tip
};

// Em (psf) from the blow count: 22 pa N^0.82.
double modulusFromBlowCount_psf(double N);

struct GeomaterialModulus {
    double modulus_psf = 0.0; // Em
    double gradient = 0.0;    // rho
};

// Em and rho of the tip layer (whole-foot bounds) with the blow count N at
// the tip.
GeomaterialModulus geomaterialModulus(const input::Layer& tipLayer, std::size_t tipLayerIndex,
                                      double N, Warnings& warnings);

// Ls: the tip depth below the top of the layer above the tip layer (the
// ground surface for a tip in the first layer); the bottom of the tip layer
// when that is not positive.
double embeddedLength_ft(std::span<const input::Layer> layers, std::size_t tipLayerIndex,
                         double shaftLength_ft);

CohesionlessGeomaterial cohesionlessGeomaterial(const capacity::CaseResult& shaftCase,
                                                const input::Project& project, Warnings& warnings);

// The elastic solution at full mobilisation of the side resistance.
struct ElasticPileSolution {
    double zeta = 0.0;
    double muL = 0.0;
    double R = 0.0;
    double topLoad_lb = 0.0;     // Pt
    double topMovement_ft = 0.0; // wt
};

std::optional<ElasticPileSolution> elasticPileSolution(const CohesionlessGeomaterial& g,
                                                       Warnings& warnings);

OptionalRockTipCurve cohesionlessGeomaterialCurve(const CohesionlessGeomaterial& g,
                                                  Warnings& warnings);

} // namespace qarvo::settlement
