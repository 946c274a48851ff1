/*
 * Appends the unit names to the column's displayed heading and rescales the stored values when the
 * table's unit system switches.
 */
#include "float_column.h"

TFloatColumn::TFloatColumn(QStringList heading, QString units, double defaultValue)
    : TValueColumn(std::move(heading), defaultValue), Units(std::move(units)) {}

QStringList TFloatColumn::displayHeading(UnitSystem units) const {
    QStringList lines = Heading;
    if (Units.isEmpty())
        return lines;
    // An empty heading gets one blank line, so the unit text still has a line to go on.
    if (lines.isEmpty())
        lines.append(QString());
    lines.last() += " (" + unitDisplayText(Units, units) + ")  ";
    return lines;
}

void TFloatColumn::changeUnits(UnitSystem from, UnitSystem to) {
    // A single factor serves every row, because all values share the column's unit string.
    const double factor = unitConversionFactor(Units, from, to);
    for (double& v : fValues)
        v *= factor;
}
