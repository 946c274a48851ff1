// Every unit conversion factor of the engine, once. The engine has always
// used rounded factors, and different rounded values of the same factor in
// different places; the reports depend on them, so each rounding is kept
// and named here with where it is used.
#pragma once

namespace qarvo::units {

// Lengths.
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kFeetPerMetre = 3.2808;   // SI input, and the report back
inline constexpr double kMetresPerFoot = 0.3048;  // SI lengths of the capacity messages
inline constexpr double kMetresPerInch = 0.0254;  // load distribution, t-z and Q-w curve files
inline constexpr double kInchesPerMetre = 39.37;  // load-settlement rows of the report and plot data
inline constexpr double kInchesPerMetreExact = 1000.0 / 25.4; // the weak-rock method's slump
inline constexpr double kMillimetresPerFoot = 304.8;          // the weak-rock method's roughness

// Areas and volumes.
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kSquareInchesPerSquareMetre = 1550.0031; // report's SI base areas
inline constexpr double kCubicFeetPerCubicYard = 27.0;
inline constexpr double kCubicYardsPerCubicMetre = 1.3078;        // report's SI volumes

// Forces: tons of 2000 lb inside the capacity computation, pounds inside
// the load-settlement analysis.
inline constexpr double kPoundsPerTon = 2000.0;
inline constexpr double kTonsPerKN = 0.1124;           // SI input, and the report back
inline constexpr double kKNPerPound = 4.448 / 1000.0;  // load-settlement rows of the report and plot data
inline constexpr double kPoundsPerKN = 224.8;          // load distribution file
inline constexpr double kPoundsPerKNCharts = 224.82;   // design charts

// Stresses and unit weights.
inline constexpr double kPsfPerTsf = 2000.0;
inline constexpr double kPsfPerPsi = 144.0;
inline constexpr double kPsiPerTsf = kPsfPerTsf / kPsfPerPsi; // the load-transfer curves
inline constexpr double kPsfPerKPa = 20.885;                  // SI input, and the report back
inline constexpr double kKPaPerPsi = 6.894;          // an SI project's concrete modulus in the load-settlement analysis
inline constexpr double kKPaPerPsiCurves = 6.895;    // t-z curve files
inline constexpr double kPcfPerKNPerCubicMetre = 6.3659;             // SI input, and the report back
inline constexpr double kTonsPerCubicYardPerKNPerCubicMetre = 0.08594586; // report's SI capacity per volume

// The circle and angles.
inline constexpr double kPiOfCapacity = 3.142;       // perimeters of the capacity computation
inline constexpr double kPiOfLoadTransfer = 3.1416;  // perimeters of the load-settlement analysis, the weak-rock method
inline constexpr double kQuarterPi = 0.7854;         // every cross-section
inline constexpr double kDegreesPerRadian = 57.29;   // angles of the capacity computation

} // namespace qarvo::units
