// The load-settlement curve of a shaft tipped in rock or intermediate
// geomaterial as its methods compute it: fifteen points in the units of the
// capacity computation (loads in tons, movements in ft), converted to the
// report's units only when they are written.
#pragma once

#include "capacity/capacity_warnings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace qarvo::settlement {

inline constexpr std::size_t kRockTipRowCount = 15;

struct RockTipRow {
    double topLoad_tons = 0.0;
    double topMovement_ft = 0.0;
    double tipLoad_tons = 0.0; // 0 in the intermediate-geomaterial methods
    double tipMovement_ft = 0.0;
};

using RockTipCurve = std::array<RockTipRow, kRockTipRowCount>;

// A method gives no curve (std::nullopt) when its input leaves a formula
// undefined; the reason is then among its warnings.
using OptionalRockTipCurve = std::optional<RockTipCurve>;
using capacity::Warnings;

// How a warning that stops a method ends.
inline constexpr const char* kNoRockTipCurve = "leaves the case without a load-settlement curve";

// The fifteen movement ratios (movement over socket diameter) at which a
// method evaluates its socket: twelve growing by half each step from the
// first, then three large ones.
constexpr std::array<double, kRockTipRowCount> movementRatios(double first,
                                                              const std::array<double, 3>& large) {
    std::array<double, kRockTipRowCount> ratios{};
    double ratio = first;
    for (std::size_t i = 0; i < 12; ++i, ratio *= 1.5)
        ratios[i] = ratio;
    for (std::size_t i = 0; i < large.size(); ++i)
        ratios[12 + i] = large[i];
    return ratios;
}

// "LAYER 3" for the layer at 0-based index 2, as the run notes name layers.
inline std::string layerText(std::size_t layerIndex) {
    return "LAYER " + std::to_string(layerIndex + 1);
}

} // namespace qarvo::settlement
