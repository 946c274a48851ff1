/*
 * Summarises a project for an at-a-glance view as three titled sections of label and value pairs:
 * project settings, shaft geometry and soil layers, in that order. Each section is built from
 * TProgramData alone. Numbers go through formatGeneral with one digit count, and lengths and
 * moduli carry a unit label chosen from the project's unit system. Choice fields are read as
 * codes: one value picks the named option and every other value the alternative.
 */
#include "project_glance.h"

#include "general_format.h"
#include "program_data.h"
#include "project_tables.h"
#include "units.h"

namespace {

// The digit count passed to formatGeneral for every number in the glance.
constexpr int kDigits = 6;

// The unit code is looked up in the project's current unit system, so the same code gives the
// label for either SI or English units.
QString valueWithUnit(double value, const char* units, const TProgramData& project) {
    return formatGeneral(value, kDigits) + QLatin1Char(' ') +
           unitDisplayText(QLatin1String(units), project.Units());
}

TGlanceSection projectSection(const TProgramData& project) {
    // Only NLRFD equal to 1 means LRFD; every other value is shown as ASD with the side and base
    // factors of safety.
    const bool lrfd = project.NLRFD == 1;
    TGlanceSection section{QStringLiteral("Project"), {}};
    section.items.push_back({QStringLiteral("Title"), project.Title});
    section.items.push_back({QStringLiteral("Units"), project.Units() == UnitSystem::SI
                                                          ? QStringLiteral("SI (kN, m)")
                                                          : QStringLiteral("English (tons, ft, in)")});
    section.items.push_back(
        {QStringLiteral("Design method"),
         lrfd ? QStringLiteral("LRFD")
              : QStringLiteral("ASD, factors of safety %1 side, %2 base")
                    .arg(formatGeneral(project.FST, kDigits), formatGeneral(project.FSB, kDigits))});
    // KCYCL 2 reads as uplift, and every other value as compression.
    section.items.push_back({QStringLiteral("Loading"), project.KCYCL == 2 ? QStringLiteral("uplift")
                                                                           : QStringLiteral("compression")});
    // METHOD 1 reports LPD, labelled as a design load, in place of a shaft length; any other value
    // reports PD as the shaft length.
    if (project.METHOD == 1)
        section.items.push_back({QStringLiteral("Length for a design load of"),
                                 valueWithUnit(project.LPD, "F2", project)});
    else
        section.items.push_back({QStringLiteral("Shaft length"), valueWithUnit(project.PD, "L2", project)});
    return section;
}

TGlanceSection shaftSection(const TProgramData& project) {
    TGlanceSection section{QStringLiteral("Shaft"), {}};
    QString diameter = valueWithUnit(project.DSTART, "L2", project);
    // A range is shown only when DIALIM is greater than DSTART; an equal or smaller limit leaves
    // the single diameter.
    if (project.DIALIM > project.DSTART)
        diameter += QStringLiteral(" to ") + valueWithUnit(project.DIALIM, "L2", project);
    section.items.push_back({QStringLiteral("Diameter"), diameter});
    // The bell line appears only for a positive RATIO.
    if (project.RATIO > 0.0)
        section.items.push_back({QStringLiteral("Bell"),
                                 QStringLiteral("base %1 times the diameter, angle %2 deg")
                                     .arg(formatGeneral(project.RATIO, kDigits),
                                          formatGeneral(project.BELANGL, kDigits))});
    section.items.push_back({QStringLiteral("Ignored top, bottom"),
                             valueWithUnit(project.TOPLENG, "L2", project) + QStringLiteral(", ") +
                                 valueWithUnit(project.BS, "L2", project)});
    section.items.push_back({QStringLiteral("Concrete modulus"), valueWithUnit(project.EPILE, "F/L^2", project)});
    section.items.push_back({QStringLiteral("Water table depth"), valueWithUnit(project.WTD, "L2", project)});
    return section;
}

TGlanceSection layerSection(const TProgramData& project) {
    TGridTable& layers = project.Tables().D();
    const QStringList& types = TProjectTables::SoilTypeNames();
    TGlanceSection section{QStringLiteral("Soil layers"), {}};
    // Each layer starts where the one above ended, from the surface at 0: bottoms 3 and 8 give "0
    // to 3 ft" and "3 to 8 ft", with the unit only after the bottom.
    double top = 0.0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        const int type = layers.GetIntValue(TProjectTables::kSoilType, row);
        const double bottom = layers.GetFloatValue(TProjectTables::kLayerBottom, row);
        // Type codes are 1-based positions in the name list; a code outside it shows "?" instead
        // of indexing out of range.
        const QString typeName = type >= 1 && type <= types.size() ? types[type - 1] : QStringLiteral("?");
        section.items.push_back({QStringLiteral("%1. %2").arg(row + 1).arg(typeName),
                                 formatGeneral(top, kDigits) + QStringLiteral(" to ") +
                                     valueWithUnit(bottom, "L2", project)});
        top = bottom;
    }
    return section;
}

} // namespace

std::vector<TGlanceSection> ProjectGlance(const TProgramData& project) {
    return {projectSection(project), shaftSection(project), layerSection(project)};
}
