// Soil type codes of the profile, the same in the GUI, the data file and the engine.
#pragma once

namespace qarvo::capacity {

enum class SoilType {
    Sand = 1,
    Clay = 2,
    Shale = 3,
    StrongRockSideOrTip = 4, // designed on side friction or on end bearing, by its strength
    DecomposedRock = 5,      // decomposed rock or gravel: cohesionless intermediate geomaterial
    WeakRock = 6,            // cohesive intermediate geomaterial
    StrongRock = 7,          // side friction plus end bearing
    GravellySand = 8,
    Gravel = 9,
};

inline bool isStrongRock(SoilType type) {
    return type == SoilType::StrongRockSideOrTip || type == SoilType::StrongRock;
}

} // namespace qarvo::capacity
