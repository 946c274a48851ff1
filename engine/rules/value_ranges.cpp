/*
 * Words a value range row as the end of a message. Numbers are printed, the marker is named only
 * when the bounds would refuse 0, and the bounds are phrased by whether the row is integer and
 * which bounds it includes. outOfRangeText puts the field's name and the value before that text.
 */
#include "value_ranges.h"

#include <charconv>
#include <cmath>

namespace qarvo::rules {

std::string numberText(double value) {
    char buffer[400];
    const double size = std::fabs(value);
    // Zero and magnitudes from 1e-4 up to below 1e15 print in fixed notation, so 1e8 reads
    // "100000000". Other values take to_chars's shortest form. A failed conversion yields an empty
    // string.
    const bool fixed = value == 0.0 || (size >= 1e-4 && size < 1e15);
    const auto [end, ec] = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                                 : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

namespace {

// The marker is named only where the bounds alone would refuse it.
std::string markerText(const ValueRange& row, System system) {
    // With the marker stripped, if the bounds alone accept 0 the marker goes unnamed: maximum end
    // bearing gives only its bounds. A safety factor starting at 0.1 gets "0 or less (1 is used)
    // or ".
    ValueRange bare = row;
    bare.marker = Marker::None;
    if (isWithinRange(bare, system, 0.0))
        return {};
    switch (row.marker) {
    case Marker::Zero: return "0 (" + std::string(row.markerMeans) + ") or ";
    case Marker::ZeroOrBelow: return "0 or less (" + std::string(row.markerMeans) + " is used) or ";
    case Marker::None: break;
    }
    return {};
}

std::string boundsText(const ValueRange& row, System system) {
    const Bounds& b = boundsIn(row, system);
    // Integer rows ignore the included flags, so the soil type reads "1 to 9".
    if (row.integer)
        return numberText(b.min) + " to " + numberText(b.max);
    if (row.minIncluded && row.maxIncluded)
        return "from " + numberText(b.min) + " to " + numberText(b.max);
    return std::string(row.minIncluded ? "at least " : "above ") + numberText(b.min) + " and " +
           (row.maxIncluded ? "at most " : "below ") + numberText(b.max);
}

} // namespace

std::string rangeText(const ValueRange& row, System system) {
    const std::string unit = unitIn(row, system);
    return markerText(row, system) + boundsText(row, system) + (unit.empty() ? "" : " " + unit);
}

std::string outOfRangeText(const ValueRange& row, System system, double value) {
    return "the " + std::string(row.name) + " is " + numberText(value) + "; it must be " + rangeText(row, system);
}

} // namespace qarvo::rules
