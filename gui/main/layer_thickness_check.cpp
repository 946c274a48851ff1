/*
 * Walks the layer table from the top down and takes each layer's thickness as its bottom depth
 * minus the previous row's bottom, or minus 0 for the first row. It returns a message for the
 * first layer below the unit system's minimum, with numbers in the given locale.
 */
#include "layer_thickness_check.h"

#include "minimum_layer_thickness.h"
#include "project_tables.h"

namespace {

// Depths are typed in decimals; their differences carry binary rounding
// errors far below this, so a layer typed exactly as thick as the minimum
// passes.
constexpr double kRoundingAllowance = 1e-9;
constexpr int kSignificantDigits = 12;

// Numbers show up to 12 significant digits without group separators, so 1234.5 stays 1234.5 rather
// than 1,234.5.
QString userNumber(double value, QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', kSignificantDigits);
}

} // namespace

std::optional<QString> ThinLayerWarning(const TGridTable& layers, UnitSystem units,
                                        const QLocale& locale) {
    const bool si = units == UnitSystem::SI;
    const double minimum = MinimumLayerThickness(units);
    const QString unit = si ? QStringLiteral(" m") : QStringLiteral(" ft");
    double above = 0.0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        const double bottom = layers.GetFloatValue(TProjectTables::kLayerBottom, row);
        const double thickness = bottom - above;
        // With a minimum of 2 ft, bottoms of 10 and 11.5 give a second layer 1.5 thick, which
        // fails and is reported as layer 2. A thickness of at least 2 - 1e-9 passes. A bottom
        // above the previous one gives a negative thickness, which also fails.
        if (thickness < minimum - kRoundingAllowance)
            return QStringLiteral("Layer of thickness should be at least ") +
                   userNumber(minimum, locale) + unit +
                   QStringLiteral("\nto avoid numerical errors. \nPlease check layer ") +
                   QString::number(row + 1) + QStringLiteral(" . Thickness = ") +
                   userNumber(thickness, locale) + unit;
        above = bottom;
    }
    return std::nullopt;
}
