// Texts of a graph: axis titles with their units, curve names and tick
// labels. Numbers are shown in the user's regional format.
#pragma once

#include "units.h"

#include <QString>

// The unit template of an axis as text in unit system `units` (1 English,
// 2 SI, 3 the template unchanged): "F2" reads tons or kN, "L2" ft or m, "L"
// in or m, "F/L^2" lbs/in^2 or kN/m^2.
QString ExpandUnits(const QString& units, int unitSystem);

// An axis title: the caption, followed by " (" units ")" when the template
// is not empty.
QString AxisTitle(const QString& caption, const QString& units, int unitSystem);

// A number in its shortest general form (3.5, not 3.50), as curve names
// carry it.
QString ShortestText(double value);

// A tick label: general format with 4 significant digits, fixed notation
// while the integer part has at most 4 digits and the magnitude is at least
// 0.00001, otherwise exponent notation with at least two exponent digits
// (12000 reads 1.2E04).
QString TickLabel(double value);
