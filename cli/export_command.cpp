// qarvo export: writes the graphs of a project's last run into a spreadsheet
// workbook, as the desktop program's "Export Plots to Excel" does.
#include "command.h"
#include "command_line.h"
#include "graph_catalogue.h"
#include "graph_plot.h"
#include "program_data.h"
#include "project_results.h"
#include "project_tables.h"
#include "workbook_export.h"

#include <QFileInfo>
#include <QTextStream>

#include <optional>
#include <vector>

namespace {

// Filled straight from the command line. The graph names are checked against the catalogue only
// after the project has loaded.
struct TExportRequest {
    QString project;
    QString workbook;
    QStringList graphs; // object names of menu items; empty: every graph with curves
};

// Reads the command line; on a mistake `error` says what was wrong.
std::optional<TExportRequest> parseArguments(const QStringList& arguments, QString& error) {
    // --graph may be repeated, and all its values are kept in order. -o keeps only its last value.
    const auto line =
        ReadCommandLine(arguments, {QStringLiteral("--graph"), QStringLiteral("-o")}, {}, error);
    if (!line)
        return std::nullopt;
    const TExportRequest request{line->project, line->value(QStringLiteral("-o")),
                                 line->values.value(QStringLiteral("--graph"))};
    if (request.workbook.isEmpty()) {
        error = QStringLiteral("name the workbook to write with -o");
        return std::nullopt;
    }
    // Compared case-insensitively, so BOOK.XLSX is accepted.
    if (!request.workbook.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        error = QStringLiteral("%1 is not an .xlsx workbook: the graphs are written as a spreadsheet "
                               "workbook, name one ending in .xlsx")
                    .arg(request.workbook);
        return std::nullopt;
    }
    return request;
}

// The graphs the request names, in the order given; every graph that holds
// points to chart, in export order, when it names none. On an unknown name `error`
// names it.
std::vector<TPlotModels::Id> chooseGraphs(const QStringList& names, const TPlotModels& plots,
                                          QString& error) {
    std::vector<TPlotModels::Id> chosen;
    // With no names, graphs that hold nothing to chart are skipped silently. Named graphs are not
    // filtered here, so exportProject can refuse an empty one by name.
    if (names.isEmpty()) {
        for (const TPlotModels::Id plot : ExportOrder())
            if (Exportable(plots[plot]))
                chosen.push_back(plot);
        return chosen;
    }
    for (const QString& name : names) {
        const TGraphCommand* command = FindGraphCommand(name);
        if (!command) {
            // The first unknown name stops the whole choice. The caller tests `error`, not an
            // empty result.
            error = QStringLiteral("'%1' is not a graph (qarvo help export lists them)").arg(name);
            return {};
        }
        // A name given twice is passed on twice, because nothing removes repeats.
        chosen.push_back(command->Plot);
    }
    return chosen;
}

int exportProject(const TExportRequest& request) {
    QTextStream err(stderr);
    if (!QFileInfo(request.project).isFile()) {
        err << request.project << ": no such project file\n";
        return 1;
    }
    TProjectTables tables;
    TPlotModels plots;
    QString error;
    QString loadTestFault;
    // A fault in the load tests does not stop the export. It comes back in `loadTestFault` and
    // only produces a warning.
    const auto data = ReadProjectResults(request.project, tables, plots, error, &loadTestFault);
    if (!data) {
        err << error << "\n";
        return 1;
    }
    if (!loadTestFault.isEmpty())
        err << "qarvo export: the load tests are left off the graphs: " << loadTestFault << "\n";
    // Names are checked only after a successful load, so a missing project is reported before a
    // bad graph name. A bad name exits with 2, like other command-line mistakes.
    const auto chosen = chooseGraphs(request.graphs, plots, error);
    if (!error.isEmpty()) {
        err << "qarvo export: " << error << "\n";
        return 2;
    }
    std::vector<const TGraphPlot*> graphs;
    for (const TPlotModels::Id plot : chosen) {
        // Any named graph without curves stops the command before anything is written, so no
        // partial workbook is left.
        if (!Exportable(plots[plot])) {
            err << request.workbook << ": not written, the graph '" << plots[plot].Caption
                << "' holds no curves\n";
            return 1;
        }
        graphs.push_back(&plots[plot]);
    }
    // Reached only when no name was given and no graph in the project holds curves.
    if (graphs.empty()) {
        err << request.workbook << ": not written, no graph holds curves\n";
        return 1;
    }
    const TWorkbookOutcome outcome = WriteWorkbook(request.workbook, graphs, true);
    if (!outcome.Written) {
        err << request.workbook << ": cannot be written: " << outcome.Error << "\n";
        return 1;
    }
    // The workbook is still written. Each chart stops at kMaxChartSeries curves while the data
    // sheets keep all of them, and the note goes to standard error.
    if (outcome.more255)
        err << request.workbook << ": some charts show only their first " << kMaxChartSeries
            << " curves; the data sheets hold all\n";
    QTextStream(stdout) << request.workbook << "\n";
    return 0;
}

} // namespace

int exportCommand(const QStringList& arguments) {
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        QTextStream(stderr) << "qarvo export: " << error << " (qarvo help export)\n";
        return 2;
    }
    return exportProject(*request);
}
