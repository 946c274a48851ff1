// Soil type codes of the profile, shared by the data file, the engine and
// the report, and the names under which the report lists each type.
#pragma once

#include <string_view>

namespace qarvo::input {

inline constexpr int kSand = 1;
inline constexpr int kClay = 2;
inline constexpr int kShale = 3;
inline constexpr int kStrongRock = 4;     // side friction or end bearing
inline constexpr int kDecomposedRock = 5; // decomposed rock / gravel
inline constexpr int kWeakRock = 6;
inline constexpr int kStrongRockSideAndBase = 7; // side friction plus end bearing
inline constexpr int kGravellySand = 8;
inline constexpr int kGravel = 9;

// Side friction methods of a sand layer.
inline constexpr int kKoMethod = 1;
inline constexpr int kBetaMethod = 2;
inline constexpr int kChenKulhawyMethod = 3;

// Rock layers in the sense of the load-settlement dispatch: types 4, 6 and 7
// (decomposed rock is not counted).
constexpr bool isRockLayer(int type) {
    return type == kStrongRock || type == kWeakRock || type == kStrongRockSideAndBase;
}

// The name of a soil type in the report's soil information ("SAND", "CLAY",
// ...); empty for a code outside 1..9.
std::string_view soilTypeReportName(int type);

} // namespace qarvo::input
