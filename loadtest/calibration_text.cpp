/*
 * Turns a CalibrationResult into two kinds of text. calibrationTable writes labelled rows of
 * factors, misfits and counts, then the calibrated curve as right-aligned columns. calibrationJson
 * writes the same values on one line for scripts. Every number goes through std::to_chars, so
 * neither text depends on the locale. The table rounds to places chosen from the unit names, and
 * the JSON uses the shortest text that reads back as the same double.
 */
#include "calibration_text.h"

#include <array>
#include <charconv>

namespace qarvo::loadtest {

namespace {

// Decimals shown: factors to 0.001, loads to 0.01 tons or 0.1 kN, movements
// to 0.0001 in or 0.00001 m.
constexpr int kFactorDecimals = 3;

// Only the name "kN" gets one place; every other load name gets two.
int loadDecimals(const CurveUnits& units) {
    return units.load == "kN" ? 1 : 2;
}

// Only the name "m" gets five places; every other movement name gets four.
int movementDecimals(const CurveUnits& units) {
    return units.movement == "m" ? 5 : 4;
}

// For example, fixed(1.23456, 3) gives "1.235". If to_chars reports an error, the text is empty
// rather than partial.
std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::fixed, decimals);
    return std::string(text.data(), ec == std::errc() ? end : text.data());
}

// The shortest text that reads back as the same number.
std::string shortest(double value) {
    std::array<char, 32> text{};
    // With no format given, to_chars writes the shortest form that reads back exactly, so 1.0
    // prints as "1". On error the text is empty.
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), ec == std::errc() ? end : text.data());
}

std::string padded(const std::string& text, std::size_t width) {
    // Text at or over the width comes back whole, so a long value widens its own row instead of
    // being cut.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string row(const std::string& label, const std::string& value) {
    constexpr std::size_t kLabelWidth = 26;
    // Labels are padded to 26 characters so that the values line up. Every label passed here is
    // shorter than that.
    return "  " + label + std::string(kLabelWidth - label.size(), ' ') + value + "\n";
}

// Example: "12 (3 left out beyond 0.1500 in, the largest assumed tip movement)". The part in
// brackets appears only when points were dropped.
std::string pointsLine(const CalibrationResult& r) {
    std::string text = std::to_string(r.pointsUsed);
    if (r.pointsBeyondCurve > 0)
        text += " (" + std::to_string(r.pointsBeyondCurve) + " left out beyond " +
                fixed(r.reach, movementDecimals(r.units)) + " " + r.units.movement +
                ", the largest assumed tip movement)";
    return text;
}

} // namespace

std::string calibrationTable(const CalibrationResult& r, const std::string& title) {
    // The places are chosen once and used both in the misfit rows and in every curve row.
    const int loadPlaces = loadDecimals(r.units);
    const int movementPlaces = movementDecimals(r.units);
    std::string text = title + "\n";
    text += row("side resistance factor", fixed(r.sideFactor, kFactorDecimals));
    text += row("tip resistance factor", fixed(r.tipFactor, kFactorDecimals));
    text += row("RMS misfit before", fixed(r.rmsBefore, loadPlaces) + " " + r.units.load);
    text += row("RMS misfit after", fixed(r.rmsAfter, loadPlaces) + " " + r.units.load);
    text += row("points used", pointsLine(r));
    text += row("trend passes computed", std::to_string(r.analyses));
    // The warning is a line of its own rather than a labelled row, and it appears only when the
    // solver did not converge.
    if (!r.converged)
        text += "  The solver stopped before it converged: the factors are the best it found.\n";
    const std::string loadHeading = "load (" + r.units.load + ")";
    const std::string movementHeading = "movement (" + r.units.movement + ")";
    // The headings are padded to 14 and 16 characters, the same widths as the numbers below them,
    // so the columns align.
    text += "\n  calibrated trend curve\n  " + padded(loadHeading, 14) +
            padded(movementHeading, 16) + "\n";
    for (const CurvePoint& p : r.calibrated)
        text += "  " + padded(fixed(p.load, loadPlaces), 14) +
                padded(fixed(p.movement, movementPlaces), 16) + "\n";
    return text;
}

std::string calibrationJson(const CalibrationResult& r) {
    std::string curve;
    // Each point becomes [load, movement]. A comma goes before every pair except the first.
    for (const CurvePoint& p : r.calibrated)
        curve += std::string(curve.empty() ? "" : ", ") + "[" + shortest(p.load) + ", " +
                 shortest(p.movement) + "]";
    // The keys come in a fixed order, the flag is a bare JSON true or false, and the whole object
    // stays on one line.
    return "{\"case\": " + std::to_string(r.caseNumber) +
           ", \"side_factor\": " + shortest(r.sideFactor) +
           ", \"tip_factor\": " + shortest(r.tipFactor) +
           ", \"rms_before\": " + shortest(r.rmsBefore) +
           ", \"rms_after\": " + shortest(r.rmsAfter) +
           ", \"points_used\": " + std::to_string(r.pointsUsed) +
           ", \"points_beyond_curve\": " + std::to_string(r.pointsBeyondCurve) +
           ", \"analyses\": " + std::to_string(r.analyses) +
           ", \"converged\": " + (r.converged ? "true" : "false") + ", \"units\": {\"load\": \"" +
           r.units.load + "\", \"movement\": \"" + r.units.movement + "\"}, \"calibrated\": [" +
           curve + "]}";
}

} // namespace qarvo::loadtest
