// Load-settlement of a shaft socketed in strong rock (soil types 4 and 7),
// by the rock-socket settlement procedure of Reese and O'Neill (1988),
// "Drilled Shafts: Construction Procedures and Design Methods"
// (FHWA-HI-88-042), with its tables: the reduction of the rock modulus by
// RQD, the elastic settlement influence factor of a socket, and the
// lower-bound and upper-bound normalised side load-transfer curves.
//
// The socket is the lowest run of the shaft's layers in rock or
// intermediate geomaterial (soil type 4 or higher). Its head moves under the
// socket load P by w = P I / (Em Ds) plus the elastic shortening of the
// whole shaft under P over the socket's cross-section, I being the
// influence factor at the socket's slenderness Lsock / Ds and stiffness
// ratio Ec / Em, up to the socket's ultimate capacity (its side resistance
// plus the tip resistance). Em is the socket's average intact modulus
// reduced for its average RQD. The side resistance above the socket is
// mobilised in proportion to the head's movement up to 0.017 ft.
//
// A second estimate carries the socket load up through the layers above the
// socket: each layer adds its ultimate side resistance times the normalised
// side load transfer at its movement over the shaft diameter (the sand
// curve for sand layers, the clay curve for every other type) and its
// elastic shortening adds movement. The lower-bound pass gives the top
// movement at which the side above the socket is mobilised; the upper-bound
// pass gives the second pair of columns (the tip columns of the points).
//
// Units: lengths and movements in ft, loads in tons, moduli in tsf.
//
// Deviations:
// - the movement at the top of the layered transfer is the socket head's
//   movement plus the shortening of the layers above; the head's movement
//   is not scaled by the ratio of the socket to the shaft diameter, which
//   would misstate it whenever the two diameters differ;
// - a layer's load transfer accepts its last estimate after 1000
//   repetitions, with a warning;
// - RQD above 100 % is taken as 100 %, with a warning;
// - without a rock modulus (Em not positive) or a socket length there is no
//   curve, and without a socket diameter the stem diameter is used, each
//   with a warning.
#pragma once

#include "capacity/case_result.h"
#include "input/project.h"
#include "settlement/rock_tip_curve.h"

#include <span>
#include <vector>

namespace qarvo::settlement {

// Rock mass modulus over intact rock modulus, Em / Ei, by RQD (%).
double rockMassModulusFactor(double RQD_percent);

// Elastic settlement influence factor I of a socket at Ec / Em and Lsock / Ds.
double settlementInfluenceFactor(double EcOverEm, double lengthOverDiameter);

enum class SideBound { Lower, Upper };

// Normalised side load transfer (a fraction of the layer's ultimate side
// resistance) at movement over shaft diameter v.
double normalisedSideLoad(int soilType, SideBound bound, double v);

// The socket movement ratios w / Ds.
inline constexpr std::array<double, kRockTipRowCount> kSocketMovementRatios =
    movementRatios(0.00018, {0.025, 0.05, 0.1});

// The lowest layers of the shaft that form the socket.
struct RockSocketZone {
    std::size_t layerCount = 0;      // n
    double top_ft = 0.0;             // Ltop
    double tip_ft = 0.0;             // Ltip
    double averageModulus_tsf = 0.0; // Em,avg of the intact rock
    double averageRQD_percent = 0.0;
    double sideAbove_tons = 0.0; // Qs,above: side resistance above the socket
    double capacity_tons = 0.0;  // Qsock: socket side plus tip resistance

    double length_ft() const { return tip_ft - top_ft; }
};

// From the layers the shaft reaches (the last holds the tip) and the
// profile's layers in the same order.
RockSocketZone rockSocketZone(std::span<const capacity::ShaftLayerReach> reached,
                              std::span<const input::Layer> layers, double tipResistance_tons,
                              Warnings& warnings);

// A load and the movement it comes with.
struct LoadAndMovement {
    double load_tons = 0.0;
    double movement_ft = 0.0;
};

// Carries the load at the socket head up through the layers above the
// socket (the first entries of the shaft's layers) to the ground surface.
LoadAndMovement transferToSurface(std::span<const capacity::ShaftLayerReach> aboveSocket,
                                  SideBound bound, LoadAndMovement head, double shaftDiameter_ft,
                                  double concreteModulus_tsf, Warnings& warnings);

struct RockSocketShaft {
    RockSocketZone zone;
    std::vector<capacity::ShaftLayerReach> reached;
    double shaftDiameter_ft = 0.0;    // D
    double socketDiameter_ft = 0.0;   // Ds
    double concreteModulus_tsf = 0.0; // Ec
};

RockSocketShaft rockSocketShaft(const capacity::CaseResult& shaftCase,
                                const input::Project& project, Warnings& warnings);

OptionalRockTipCurve rockSocketCurve(const RockSocketShaft& shaft, Warnings& warnings);

} // namespace qarvo::settlement
