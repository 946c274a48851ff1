/*
 * Holds the state of one import and rebuilds the profile after every change. Open reads the whole
 * file once and keeps either the raw bytes of a .csv table or the parsed AGS file with its holes.
 * Each setter stores its value and calls rebuild. rebuild turns that kept input, with the current
 * hole, units, rules and overrides, into fProfile, or into the text in fError when no profile can
 * be made.
 */
#include "boring_log_import.h"

#include "layer_table_file.h"
#include "minimum_layer_thickness.h"

#include <QFile>
#include <QFileInfo>

std::optional<TBoringLogImport> TBoringLogImport::Open(const QString& path, std::vector<TSoilTypeRule> userRules,
                                                       UnitSystem units, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    TBoringLogImport import;
    import.fPath = path;
    import.fUnits = units;
    import.fUserRules = std::move(userRules);
    import.fIsTable = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    if (import.fIsTable) {
        import.fTable = file.readAll();
    } else {
        import.fAgs = ReadAgsText(file.readAll());
        import.fHoles = ListBoreHoles(*import.fAgs);
        if (import.fHoles.empty()) {
            error = path + QStringLiteral(": the file has no holes (LOCA rows) to import");
            return std::nullopt;
        }
        // With several holes fHole stays empty, so rebuild reports that a hole must be chosen.
        if (import.fHoles.size() == 1)
            import.fHole = import.fHoles.front().id;
    }
    import.rebuild();
    return import;
}

void TBoringLogImport::ChooseHole(const QString& id) {
    if (id == fHole)
        return;
    fHole = id;
    // Overrides are keyed by line numbers of the previous hole's layers, so they are dropped when
    // the hole changes.
    fOverrides.clear();
    rebuild();
}

void TBoringLogImport::SetUnits(UnitSystem units) {
    fUnits = units;
    rebuild();
}

void TBoringLogImport::SetUserRules(std::vector<TSoilTypeRule> rules) {
    fUserRules = std::move(rules);
    rebuild();
}

void TBoringLogImport::SetLayerType(int layer, int soilType) {
    if (!fProfile || layer < 0 || layer >= static_cast<int>(fProfile->layers.size()))
        return;
    // A merged layer carries several GEOL lines, and each one gets the type. classify runs before
    // merging, so every original row then keeps the choice in the rebuild.
    for (int line : fProfile->layers[static_cast<std::size_t>(layer)].geolLines)
        fOverrides[line] = soilType;
    rebuild();
}

void TBoringLogImport::rebuild() {
    // Clears the old profile and message first, so neither survives from an earlier setting when
    // the new build fails.
    fProfile.reset();
    fError.clear();
    const TSoilTypeRules rules(fUserRules);
    const double minimum = MinimumLayerThickness_m(fUnits);
    if (IsLayerTable()) {
        QStringList errors;
        fProfile = ReadLayerTable(fTable, fPath, rules, minimum, errors, fOverrides);
        fError = errors.join('\n');
    } else if (fHole.isEmpty()) {
        fError = QStringLiteral("Choose a hole.");
    } else {
        fProfile = BuildBoringProfile(*fAgs, fHole, rules, fOverrides, minimum, fError);
    }
    if (fProfile)
        fProfile->source = fPath;
}
