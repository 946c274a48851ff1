// Load-settlement of a shaft tipped in weak rock (soil type 6), a cohesive
// intermediate geomaterial, by the rock-socket method of O'Neill, Townsend,
// Hassan, Buller and Chan (1996), "Load transfer for drilled shafts in
// intermediate geomaterials" (FHWA-RD-95-172), the same method the capacity
// computation applies to weak rock (capacity/weak_rock.h), evaluated at the
// tip for fifteen assumed socket movements.
//
// At each movement w the socket's mobilised side stress and its tip force
// follow from the method's charts and shape factors; the side part of the
// top load is the side resistance above the weak rock plus the socket's
// mobilised side force, never more than the shaft's ultimate side
// resistance; the tip stress never exceeds 2.5 qu. The top moves by w plus
// the elastic shortening of the shaft above the socket under the top load.
// As in the capacity computation, the rock mass modulus is the running
// average of the rock core moduli of the case, and each movement adds the
// tip's modulus to it.
//
// Units: lengths and movements in ft, stresses in psf, moduli in tsf,
// forces in lb inside the formulas, tons in the points.
//
// Deviations, all guards:
// - an interface condition index outside 1..4 gives no curve;
// - no socket diameter: the stem diameter is used, as in the capacity
//   computation; a socket length that is not positive becomes 1 ft;
// - a socket longer than the shaft adds no elastic shortening.
#pragma once

#include "capacity/case_result.h"
#include "capacity/weak_rock.h"
#include "input/project.h"
#include "settlement/rock_tip_curve.h"

#include <span>

namespace qarvo::settlement {

// What the method takes from the capacity computation of the case.
struct CohesiveGeomaterial {
    std::size_t tipLayerIndex = 0;    // 0-based, for the warnings
    capacity::WeakRockValues rock;    // at the tip
    double shaftLength_ft = 0.0;      // L
    double socketLength_ft = 0.0;     // Ls
    double socketDiameter_ft = 0.0;   // Ds, times the socket scale
    double fluidDepth_ft = 0.0;       // zc, the socket's middle, at most 40 ft
    double concreteModulus_tsf = 0.0; // Ec
    double ultimateSide_tons = 0.0;   // Qs,ult of the whole shaft
    double sideAbove_tons = 0.0;      // Qs,above: side resistance above the weak rock
    double modulusSum_tsf = 0.0;      // running sum of the case's rock core moduli
    int modulusCount = 0;
};

// The socket movements over the socket diameter, w / Ds.
inline constexpr std::array<double, kRockTipRowCount> kCohesiveMovementRatios =
    movementRatios(9e-5, {0.0125, 0.025, 0.05});

// Ls: the larger of the socket diameter given at the bottom of the tip layer
// and the tip's depth below the top of the first weak-rock or strong-rock
// (type 7) layer; 1 ft when not positive.
double cohesiveSocketLength_ft(std::span<const input::Layer> layers, std::size_t tipLayerIndex,
                               double shaftLength_ft, Warnings& warnings);

CohesiveGeomaterial cohesiveGeomaterial(const capacity::CaseResult& shaftCase,
                                        const input::Project& project, Warnings& warnings);

// One assumed socket movement.
struct CohesiveStep {
    capacity::SocketResponse response;
    double socketMovement_ft = 0.0; // w
    double sideForce_lb = 0.0;      // mobilised side force of the socket
    double tipForce_lb = 0.0;
    double topLoad_tons = 0.0;
};

CohesiveStep cohesiveStep(const CohesiveGeomaterial& g, double movementRatio, double averageEi_tsf);

OptionalRockTipCurve cohesiveGeomaterialCurve(const CohesiveGeomaterial& g, Warnings& warnings);

} // namespace qarvo::settlement
