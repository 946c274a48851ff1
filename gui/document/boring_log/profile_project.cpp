/*
 * Writes a boring profile into a project. writeLayers resizes the layer grid, then sets each row's
 * type and bottom and fills its nested parameter table from LayerParameters, converting SI values
 * into the project's units by each entry's units string. ReplaceSoilLayers adds the water table
 * and notes what it assumed. NewProjectFromProfile sets the units and shaft defaults of a fresh
 * project before calling ReplaceSoilLayers, because the rock sockets' diameter and every
 * conversion depend on them.
 */
#include "profile_project.h"

#include "layer_parameters.h"
#include "project_tables.h"

#include <QFileInfo>

#include <cmath>

namespace {

// In the comments the first unit is for the non-SI system and the second for SI.
struct TShaftDefaults {
    double diameter;       // ft / m
    double modulus;        // lb/in^2 / kN/m^2
    double upperExclusion; // ft / m
    double stepsPerUnit;   // the shaft length is proposed in steps of 1 ft or 0.1 m
};

// SI takes 0.9 m and steps of 0.1 m (10 per metre); the other system takes 3.0 ft and steps of 1
// ft.
TShaftDefaults shaftDefaults(UnitSystem units) {
    return units == UnitSystem::SI ? TShaftDefaults{0.9, 25e6, 1.5, 10.0} : TShaftDefaults{3.0, 3.6e6, 5.0, 1.0};
}

double fromSI(double value, const QString& symbols, UnitSystem units) {
    return value * unitConversionFactor(symbols, UnitSystem::SI, units);
}

QString lengthText(double value, UnitSystem units) {
    return QString::number(value, 'g', 6) + (units == UnitSystem::SI ? QStringLiteral(" m") : QStringLiteral(" ft"));
}

// Rows 0 and 1 hold the layer's top and bottom values; whole entries are rounded with lround, so a
// converted 14.6 is written as 15.
void writeParameters(TGridTable& table, const std::vector<TParameterEntry>& entries, UnitSystem units) {
    for (const TParameterEntry& e : entries) {
        const int rows[] = {0, 1};
        for (int row : rows) {
            const double value = fromSI(row == 0 ? e.top : e.bottom, e.units, units);
            if (e.whole)
                table.SetIntValue(e.column, row, static_cast<int>(std::lround(value)));
            else
                table.SetFloatValue(e.column, row, value);
        }
    }
}

void writeLayers(const TBoringProfile& profile, TProgramData& project) {
    TGridTable& layers = project.Tables().D();
    const UnitSystem units = project.Units();
    const double diameter = ImportShaftDiameter_m(project);
    layers.SetRowCount(0);
    layers.SetRowCount(static_cast<int>(profile.layers.size()));
    for (int row = 0; row < layers.RowCount(); ++row) {
        const TProfileLayer& layer = profile.layers[static_cast<std::size_t>(row)];
        layers.SetIntValue(TProjectTables::kSoilType, row, layer.soilType);
        layers.SetFloatValue(TProjectTables::kLayerBottom, row, fromSI(layer.bottom, QStringLiteral("L2"), units));
        // A row without a nested parameter table is left without parameters.
        if (TGridTable* parameters = layers.GetDataValue(TProjectTables::kParameters, row))
            writeParameters(*parameters, LayerParameters(layer, diameter), units);
    }
}

} // namespace

// A diameter in project units is converted to metres; for example, a project without DSTART in
// feet gives 3.0 ft converted to metres.
double ImportShaftDiameter_m(const TProgramData& project) {
    const double diameter = project.DSTART > 0.0 ? project.DSTART : shaftDefaults(project.Units()).diameter;
    return diameter * unitConversionFactor(QStringLiteral("L2"), project.Units(), UnitSystem::SI);
}

QStringList ReplaceSoilLayers(const TBoringProfile& profile, TProgramData& project) {
    QStringList notes;
    writeLayers(profile, project);
    if (project.DSTART <= 0.0)
        notes << QStringLiteral("The project has no shaft diameter yet: rock sockets take %1.")
                     .arg(lengthText(shaftDefaults(project.Units()).diameter, project.Units()));
    // The water note is always the last note added, and NewProjectFromProfile relies on this when
    // it replaces notes.back().
    if (profile.waterDepth) {
        project.WTD = fromSI(*profile.waterDepth, QStringLiteral("L2"), project.Units());
        notes << QStringLiteral("Water table at %1: %2.").arg(lengthText(project.WTD, project.Units()), profile.waterSource);
    } else {
        notes << QStringLiteral("No water level in WSTD or WSTG: the project's water table at %1 is kept.")
                     .arg(lengthText(project.WTD, project.Units()));
    }
    return notes;
}

std::unique_ptr<TProgramData> NewProjectFromProfile(const TBoringProfile& profile, TProjectTables& tables,
                                                    UnitSystem units, QStringList& notes) {
    auto project = std::make_unique<TProgramData>(tables);
    project->SetUnits(static_cast<int>(units));
    project->InitPDSET();
    const TShaftDefaults shaft = shaftDefaults(units);
    project->Title = QStringLiteral("Hole %1 of %2").arg(profile.hole.id, QFileInfo(profile.source).fileName()).left(80);
    project->DSTART = shaft.diameter;
    project->EPILE = shaft.modulus;
    project->TOPLENG = shaft.upperExclusion;
    if (profile.hole.groundLevel)
        project->ValElevation = fromSI(*profile.hole.groundLevel, QStringLiteral("L2"), units);
    // Relies on the profile having at least one layer.
    const double base = fromSI(profile.layers.back().bottom, QStringLiteral("L2"), units);
    // The length is the base less two diameters, floored to a whole step: base 12.37 m and
    // diameter 0.9 give 105.7 steps, floored to 105, which is 10.5 m. The 1e-9 stops a rounding
    // error just below a whole step from losing that step, and max keeps shallow profiles at 0.
    project->PD = std::max(0.0, std::floor((base - 2.0 * shaft.diameter) * shaft.stepsPerUnit + 1e-9) / shaft.stepsPerUnit);
    notes << QStringLiteral("Shaft (defaults to be designed): diameter %1, length %2 (two diameters above the "
                            "profile's base at %3), modulus %4, upper exclusion zone %5, no bell; allowable "
                            "stress design with factors of safety %6 and %7.")
                 .arg(lengthText(project->DSTART, units), lengthText(project->PD, units), lengthText(base, units))
                 .arg(QString::number(project->EPILE, 'g', 6) + QLatin1Char(' ') +
                      unitDisplayText(QStringLiteral("F/L^2"), units))
                 .arg(lengthText(project->TOPLENG, units))
                 .arg(project->FST)
                 .arg(project->FSB);
    if (profile.hole.groundLevel)
        notes << QStringLiteral("Elevation of the top of the shaft: the hole's ground level %1 (LOCA_GL).")
                     .arg(lengthText(project->ValElevation, units));
    notes += ReplaceSoilLayers(profile, *project);
    // A new project has no earlier water table to keep, so it is set to the ground surface and the
    // water note from ReplaceSoilLayers is replaced.
    if (!profile.waterDepth) {
        project->WTD = 0.0;
        notes.back() = QStringLiteral("No water level in WSTD or WSTG: the water table is put at the ground "
                                      "surface, the cautious assumption.");
    }
    tables.ResetChanged();
    return project;
}
