// The columns of the layers' parameter tables, one family per soil type
// (codes: 1 sand, 2 clay, 3 shale, 4 and 7 strong rock, 5 decomposed rock or
// gravel, 6 weak rock, 8 gravelly sand, 9 gravel). Row 0 of a parameter
// table holds the values at the top of the layer, row 1 those at its bottom.
#pragma once

namespace soil {

enum SoilType : int {
    kSand = 1,
    kClay = 2,
    kShale = 3,
    kStrongRock = 4, // side friction or end bearing
    kDecomposedRock = 5,
    kWeakRock = 6,
    kStrongRockBoth = 7, // side friction plus end bearing
    kGravellySand = 8,
    kGravel = 9,
};

constexpr int kTopRow = 0;
constexpr int kBottomRow = 1;

} // namespace soil

namespace sand {
enum Column : int { UnitWeight, FrictionAngle, BlowCounts, Ko, Beta, Method, InterfaceAngle, OCR };
// Side friction methods, in the Method column.
enum SideFrictionMethod : int { kKoMethod = 1, kBetaMethod = 2, kChenKulhawyMethod = 3 };
} // namespace sand

namespace clay { // also shale
enum Column : int { UnitWeight, Cohesion, BlowCounts, AlphaFactor, Nc };
}

namespace strongrock { // both kinds
enum Column : int { RockStrength, ConcreteStrength, DiscontinuitySpacing, DiscontinuityThickness,
                    SocketDiameter, ElasticModulus, RQD };
}

namespace decomposedrock {
enum Column : int { UnitWeight, BlowCounts, PoissonsRatio, YoungsModulus, SocketDiameter };
}

namespace weakrock {
enum Column : int { RockStrength, InterfaceCondition, ConcreteSlump, InterfaceFrictionAngle,
                    SocketDiameter, ElasticModulus, RQD };
}

namespace gravel { // gravelly sand and gravel
enum Column : int { UnitWeight, BlowCounts, Beta };
}
