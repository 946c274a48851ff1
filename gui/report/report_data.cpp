/*
 * Gathers everything a report needs from one project file and its last run. A run report that is
 * missing or older than the project stops it before anything else is read. Then the program's own
 * tables, plots and project are read, and the engine reads the same file separately. Its results
 * are computed again from that copy, so the numbers in the report always belong to the saved
 * project.
 */
#include "report_data.h"

#include "project_results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The run's report, when it is at least as new as the project file.
QString lastRunError(const QString& projectFile, QDateTime& runTime) {
    const QFileInfo project(projectFile);
    // The run report sits beside the project and has the project's complete base name, so
    // "pile.prj" gives "pile.kv8o" in the same folder.
    const QFileInfo report(project.dir().filePath(project.completeBaseName() + QStringLiteral(".kv8o")));
    if (!report.exists())
        return QStringLiteral("%1 has no results yet: run it first (qarvo run %1, or qarvo report --run)")
            .arg(projectFile);
    // Equal times count as current, so only a project saved strictly later than its report is
    // refused.
    if (report.lastModified() < QFileInfo(projectFile).lastModified())
        return QStringLiteral("%1 was changed after its last run: run it again first (qarvo run %1, or "
                              "qarvo report --run)")
            .arg(projectFile);
    // runTime is set only when the run is current, and the caller reads it only on success.
    runTime = report.lastModified();
    return {};
}

} // namespace

std::unique_ptr<TReportData> ReadReportData(const QString& projectFile, QString& error) {
    auto data = std::make_unique<TReportData>();
    data->projectFile = QFileInfo(projectFile).absoluteFilePath();
    error = lastRunError(data->projectFile, data->runTime);
    if (!error.isEmpty())
        return nullptr;
    data->project = ReadProjectResults(data->projectFile, data->tables, data->plots, error);
    if (!data->project)
        return nullptr;
    const qarvo::api::ProjectRead read =
        qarvo::api::readProjectFile(QFile::encodeName(data->projectFile).toStdString());
    if (!read.project) {
        // The message names the path as the caller gave it, not the absolute one, and falls back
        // to "cannot be read" when the engine gives no error.
        error = QStringLiteral("%1: %2").arg(projectFile,
                                             read.error ? QString::fromStdString(read.error->message)
                                                        : QStringLiteral("cannot be read"));
        return nullptr;
    }
    // A graph shows the curves its window shows when it opens.
    for (int id = 0; id < TPlotModels::kPlotCount; ++id)
        data->plots[static_cast<TPlotModels::Id>(id)].ResetActive();
    data->engineProject = *read.project;
    // The results come from the copy now held in the report data, not from the run's output files.
    data->results = qarvo::api::analyse(data->engineProject);
    data->summary = SummariseResults(data->engineProject, data->results, read.warnings);
    return data;
}
