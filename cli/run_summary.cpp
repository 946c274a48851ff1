/*
 * Builds the CSV for a batch of runs by re-reading each finished project and analysing it in
 * process for capacity only, one row per case. A run that never finished, has no result code or
 * whose project cannot be read gets a single row of nine columns with only its name and code
 * filled. The CSV text is handed to WriteWholeFile, whose reason for failing is returned to the
 * caller.
 */
#include "run_summary.h"
#include "whole_file.h"

#include "api/analysis.h"
#include "api/case_summary.h"

#include <QFileInfo>

namespace {

QString csvField(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    // Quotes are doubled inside the quoted field, so a"b,c becomes "a""b,c".
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString number(double value) {
    // The 'g' format keeps up to ten significant digits and drops trailing zeros, so 2.50 prints
    // as 2.5.
    return QString::number(value, 'g', 10);
}

QString rowsOf(const TBatchRun& run) {
    const QString name = csvField(run.argument);
    const QString code = run.resultCode ? QString::number(*run.resultCode) : QString();
    // Empty case column, then the code, then six empty value columns.
    if (!run.finished || !run.resultCode)
        return name + QLatin1Char(',') + QLatin1Char(',') + code + QStringLiteral(",,,,,,\n");
    const qarvo::api::ProjectRead read = qarvo::api::readProjectFile(run.projectFile.toStdString());
    if (!read.project)
        return name + QStringLiteral(",,") + code + QStringLiteral(",,,,,,\n");
    qarvo::api::AnalysisOptions options;
    // Settlement is switched off because the table holds only shafts and capacities.
    options.settlement = false;
    const auto summaries =
        qarvo::api::summariseCases(qarvo::api::analyse(*read.project, options), *read.project, read.warnings);
    const QString units = read.project->units == qarvo::input::UnitSystem::SI ? QStringLiteral("SI")
                                                                                : QStringLiteral("English");
    QString rows;
    // The last column is left empty when the length was found and says "no" otherwise.
    for (const qarvo::api::CaseSummary& s : summaries)
        rows += QStringList{name, QString::number(s.number), code, units, number(s.diameter), number(s.length),
                            number(s.QU), number(s.designCapacity), s.lengthFound ? QString() : QStringLiteral("no")}
                    .join(QLatin1Char(',')) +
                QLatin1Char('\n');
    return rows;
}

} // namespace

std::optional<QString> WriteRunSummary(const QString& path, const std::vector<TBatchRun>& runs) {
    QString text = QStringLiteral("project,case,code,units,diameter,length,QU,design capacity,length found\n");
    for (const TBatchRun& run : runs)
        text += rowsOf(run);
    return WriteWholeFile(path, text.toUtf8());
}
