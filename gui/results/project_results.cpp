/*
 * Loads a project, then the plot data file beside it and its load tests, for use without a window.
 * Each failure stops the load and reports a single line that names the file.
 */
#include "project_results.h"

#include "measured_curves.h"
#include "plot_data_reader.h"
#include "program_data.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString oneLine(QString text) {
    // Multi-line messages are joined with ": " so the error stays on one line.
    return text.replace(QLatin1Char('\n'), QLatin1String(": "));
}

} // namespace

std::unique_ptr<TProgramData> ReadProjectResults(const QString& projectFile, TProjectTables& tables,
                                                 TPlotModels& plots, QString& error, QString* loadTestFault) {
    const QFileInfo project(projectFile);
    auto data = TProgramData::CreateFromFile(tables, project.filePath(), 1, error);
    // Failure is detected by a non-empty error, not by the returned data.
    if (!error.isEmpty()) {
        error = project.filePath() + QStringLiteral(": ") + oneLine(error);
        return nullptr;
    }
    const QString plotFile =
        project.dir().filePath(project.completeBaseName() + QStringLiteral(".kv8p"));
    if (!QFileInfo(plotFile).isFile()) {
        error = plotFile + QStringLiteral(": no plot data file; run the project first (qarvo run)");
        return nullptr;
    }
    try {
        TPlotDataReader::Read(plotFile, *data, plots);
    } catch (const EInputError& e) {
        error = plotFile + QStringLiteral(": ") + oneLine(e.message());
        return nullptr;
    }
    const auto fault = AddMeasuredCurves(plots, project.filePath());
    // The fault is recorded only when the caller asks for it; the project is returned either way.
    if (fault && loadTestFault)
        *loadTestFault = *fault;
    return data;
}
