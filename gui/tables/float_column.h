// TFloatColumn: a real number per row in the unit its unit string names
// ("L2": ft or m, "F/L2^2": lbs/ft^2 or kN/m^2; empty when dimensionless).
// The values follow the table's unit system: a switch multiplies every value
// by the unit string's conversion factor.
#pragma once

#include "value_column.h"

class TFloatColumn : public TValueColumn<TFloatColumn, double> {
public:
    explicit TFloatColumn(QStringList heading, QString units = {}, double defaultValue = 0.0);

    Kind kind() const override { return Kind::Float; }
    double minimumWidthInches() const override { return 0.5; }
    // The last heading line carries the unit names: "Depth (ft)  ".
    QStringList displayHeading(UnitSystem units) const override;
    double floatValue(int row) const override { return value(row); }

    QString Units;

protected:
    void setFloatValue(int row, double newValue) override { store(row, newValue); }
    void changeUnits(UnitSystem from, UnitSystem to) override;
};
