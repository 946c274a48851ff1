/*
 * Writes and reads the plain-text review of an import that sits beside a project file.
 * ImportReview renders a header line, the source and units, and then one block per layer. Each
 * block holds the layer's depths, type, reason, notes and parameter entries, converted from SI to
 * the project's units. The project's notes and then the profile's notes follow. The review is
 * stored next to the project under the project's base name with ".import.txt". Reading it back
 * checks the header and returns the remaining lines.
 */
#include "import_review.h"

#include "layer_parameters.h"
#include "profile_project.h"
#include "project_tables.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString number(double value) { return QString::number(value, 'g', 6); }

QString unitName(const QString& symbols, UnitSystem units) {
    return symbols.isEmpty() ? QString() : QLatin1Char(' ') + unitDisplayText(symbols, units);
}

QString entryText(const TParameterEntry& e, UnitSystem units) {
    // Entries hold SI values; both ends are converted with the factor for the entry's unit
    // symbols.
    const double factor = unitConversionFactor(e.units, UnitSystem::SI, units);
    const QString unit = unitName(e.units, units);
    // A value with no bottom source and equal ends prints once. Otherwise both ends print, and the
    // bottom reuses the top's source when it has none.
    if (e.bottomSource.isEmpty() && e.top == e.bottom)
        return QStringLiteral("    %1: %2%3 - %4").arg(e.name, number(e.top * factor), unit, e.topSource);
    return QStringLiteral("    %1: top %2%3 - %4; bottom %5%3 - %6")
        .arg(e.name, number(e.top * factor), unit, e.topSource, number(e.bottom * factor),
             e.bottomSource.isEmpty() ? e.topSource : e.bottomSource);
}

QStringList layerText(const TProfileLayer& layer, int index, UnitSystem units, double diameter) {
    // Depths are converted and labelled through the "L2" unit symbols.
    const double toUnits = unitConversionFactor(QStringLiteral("L2"), UnitSystem::SI, units);
    const QString unit = unitName(QStringLiteral("L2"), units);
    QStringList lines;
    lines << QStringLiteral("Layer %1: %2 to %3%4, %5")
                 .arg(index)
                 .arg(number(layer.top * toUnits), number(layer.bottom * toUnits), unit,
                      layer.soilType ? TProjectTables::SoilTypeNames().at(layer.soilType - 1) : QStringLiteral("type not known"));
    QStringList rows;
    for (int line : layer.geolLines)
        rows << QString::number(line);
    lines << QStringLiteral("    description: %1 (GEOL line%2 %3)")
                 .arg(layer.description, rows.size() > 1 ? QStringLiteral("s") : QString(), rows.join(QStringLiteral(", ")));
    lines << QStringLiteral("    soil type: %1").arg(layer.typeReason);
    for (const QString& note : layer.notes)
        lines << QStringLiteral("    note: ") + note;
    for (const TParameterEntry& entry : LayerParameters(layer, diameter))
        lines << entryText(entry, units);
    return lines;
}

} // namespace

QString ImportReview(const TBoringProfile& profile, const TProgramData& project, const QStringList& projectNotes) {
    const UnitSystem units = project.Units();
    QStringList lines{QString::fromLatin1(kImportReviewHeader)};
    lines << QStringLiteral("Source: %1 (%2), hole %3").arg(profile.source, profile.encoding, profile.hole.Summary());
    lines << QStringLiteral("Units: %1; depths below the ground surface")
                 .arg(units == UnitSystem::SI ? QStringLiteral("SI (kN, m)") : QStringLiteral("English (lb, ft, in)"));
    lines << QString();
    const double diameter = ImportShaftDiameter_m(project);
    for (std::size_t i = 0; i < profile.layers.size(); ++i)
        lines += layerText(profile.layers[i], static_cast<int>(i) + 1, units, diameter);
    lines << QString();
    for (const QString& note : projectNotes + profile.notes)
        lines << note;
    // Ends with a newline so the last line is terminated; the reader drops the empty line this
    // leaves.
    return lines.join('\n') + '\n';
}

QString ImportReviewPath(const QString& projectFile) {
    const QFileInfo info(projectFile);
    // completeBaseName drops only the last suffix, so "site.v2.proj" gives "site.v2.import.txt" in
    // the same folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".import.txt"));
}

std::optional<QString> WriteImportReview(const QString& projectFile, const QString& review) {
    return WriteWholeFile(ImportReviewPath(projectFile), review.toUtf8());
}

std::optional<QStringList> ReadImportReviewText(const QByteArray& text, const QString& name, QString& error) {
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    // The first line, trimmed of spaces and a trailing CR, must equal the header.
    if (lines.value(0).trimmed() != QLatin1String(kImportReviewHeader)) {
        error = QStringLiteral("%1 line 1: not the review of an import, which starts \"%2\"")
                    .arg(name, QLatin1String(kImportReviewHeader));
        return std::nullopt;
    }
    lines.removeFirst();
    // Removes the CR left by CR LF line ends from every line after the header.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Drops trailing empty lines, such as the one after the final newline, while empty lines
    // inside are kept.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QStringList> ReadImportReview(const QString& projectFile, QString& error) {
    const QString path = ImportReviewPath(projectFile);
    QFile file(path);
    // A missing review is not an error: none is returned and error is left unchanged. A file that
    // exists but cannot be opened sets error.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    return ReadImportReviewText(file.readAll(), path, error);
}
