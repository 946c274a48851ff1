// Unit symbols: the short unit strings ("L2", "F/L2^2", ...) that name the
// physical unit of a value in both unit systems. Grid tables, numeric entries
// and graphs use them for their headings and labels, and to convert values
// when the project switches between English and SI units.
#pragma once

#include <QString>

enum class UnitSystem : int {
    English = 1,  // lb, ft, in
    SI = 2,       // kN, m
    Symbolic = 3, // the symbols themselves, shown unchanged
};

// The unit string with every symbol replaced by its name in `system`
// ("F/L2^2" reads "lbs/ft^2" in English and "kN/m^2" in SI). Text without
// symbols, and any string in the symbolic system, is returned unchanged.
QString unitDisplayText(const QString& units, UnitSystem system);

// The factor that converts a value of unit `units` from system `from` to
// system `to`: 1 when both are the same; the SI-to-English factor of the
// string from SI to English and its reciprocal the other way. The symbolic
// system holds no values, so a conversion to or from it is the identity.
double unitConversionFactor(const QString& units, UnitSystem from, UnitSystem to);
