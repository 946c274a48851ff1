// qarvo plot: draws the graphs of a project's last run into PNG files with
// the plot model and the one drawing routine the desktop program uses.
#include "command.h"
#include "command_line.h"
#include "graph_catalogue.h"
#include "graph_plot.h"
#include "plot_image.h"
#include "plot_scale.h"
#include "program_data.h"
#include "project_results.h"
#include "project_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <optional>
#include <vector>

namespace {

// The images are laid out for a screen of 96 pixels per inch: the default
// 1200 x 900 is a graph of 12.5 x 9.4 inches.
constexpr int kPixelsPerInch = 96;
constexpr QSize kDefaultSize(1200, 900);
// Below one inch either way the drawing stays blank; beyond this an image
// would take gigabytes.
constexpr int kLargestSide = 20000;

struct TPlotRequest {
    QString project;
    QStringList graphs; // object names of menu items; empty: every graph with curves
    QSize size = kDefaultSize;
    QString folder; // empty: the project's folder
    QString format = QStringLiteral("png"); // png, pdf or svg
    bool list = false; // list the graphs instead of drawing them
};

const QStringList kFormats = {QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("svg")};

// Reads the command line; on a mistake `error` says what was wrong.
std::optional<TPlotRequest> parseArguments(const QStringList& arguments, QString& error) {
    const auto line = ReadCommandLine(arguments,
                                      {QStringLiteral("--graph"), QStringLiteral("--size"), QStringLiteral("-o"),
                                       QStringLiteral("--format")},
                                      {QStringLiteral("--list")}, error);
    if (!line)
        return std::nullopt;
    TPlotRequest request{line->project, line->values.value(QStringLiteral("--graph")), kDefaultSize,
                         line->value(QStringLiteral("-o"))};
    request.list = line->has(QStringLiteral("--list"));
    if (line->has(QStringLiteral("--format"))) {
        request.format = line->value(QStringLiteral("--format")).toLower();
        if (!kFormats.contains(request.format)) {
            error = QStringLiteral("--format takes png, pdf or svg");
            return std::nullopt;
        }
    }
    if (line->has(QStringLiteral("--size"))) {
        const auto size = ReadImageSize(line->value(QStringLiteral("--size")), kPixelsPerInch,
                                        kLargestSide, error);
        if (!size)
            return std::nullopt;
        request.size = *size;
    }
    return request;
}

// The catalogue entries the request names, in the order given; every graph
// that holds curves when it names none. On an unknown name `error` names it.
std::vector<const TGraphCommand*> chooseGraphs(const QStringList& names, const TPlotModels& plots,
                                               QString& error) {
    std::vector<const TGraphCommand*> chosen;
    if (names.isEmpty()) {
        for (const TGraphCommand& command : GraphCommands())
            if (plots[command.Plot].LineCount() > 0)
                chosen.push_back(&command);
        return chosen;
    }
    for (const QString& name : names) {
        const TGraphCommand* command = FindGraphCommand(name);
        if (!command) {
            error = QStringLiteral("'%1' is not a graph (qarvo help plot lists them)").arg(name);
            return {};
        }
        chosen.push_back(command);
    }
    return chosen;
}

// Draws one graph as its window shows it when it opens and saves it; on
// failure `error` names the image file.
bool writeGraph(TGraphPlot& plot, const QString& file, QSize size, QString& error) {
    if (plot.LineCount() == 0) {
        error = file + QStringLiteral(": not written, the graph holds no curves");
        return false;
    }
    plot.ResetActive();
    if (!ComputeBounds(plot)) {
        error = file + QStringLiteral(": not written, the graph's curves span no range to draw");
        return false;
    }
    if (const auto failure = SavePlotFile(plot, file, size, kPixelsPerInch)) {
        error = file + QStringLiteral(": cannot be written (%1)").arg(*failure);
        return false;
    }
    return true;
}

int plotProject(const TPlotRequest& request) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QFileInfo project(request.project);
    if (!project.isFile()) {
        err << request.project << ": no such project file\n";
        return 1;
    }
    TProjectTables tables;
    TPlotModels plots;
    QString error;
    QString loadTestFault;
    const auto data = ReadProjectResults(project.filePath(), tables, plots, error, &loadTestFault);
    if (!data) {
        err << error << "\n";
        return 1;
    }
    if (!loadTestFault.isEmpty())
        err << "qarvo plot: the load tests are left off the graphs: " << loadTestFault << "\n";
    const auto chosen = chooseGraphs(request.graphs, plots, error);
    if (!error.isEmpty()) {
        err << "qarvo plot: " << error << "\n";
        return 2;
    }
    if (request.list) {
        for (const TGraphCommand* command : chosen)
            out << command->Item << "\t" << plots[command->Plot].Caption << "\n";
        return 0;
    }
    const QDir folder(request.folder.isEmpty() ? project.absolutePath() : request.folder);
    if (!folder.mkpath(QStringLiteral("."))) {
        err << folder.path() << ": the folder cannot be created\n";
        return 1;
    }
    bool allWritten = true;
    for (const TGraphCommand* command : chosen) {
        const QString file = folder.filePath(project.completeBaseName() + QLatin1Char('-') +
                                             QLatin1String(command->Item) + QLatin1Char('.') + request.format);
        if (writeGraph(plots[command->Plot], file, request.size, error)) {
            out << file << "\n";
        } else {
            err << error << "\n";
            allWritten = false;
        }
    }
    return allWritten ? 0 : 1;
}

} // namespace

QCoreApplication* makeDrawingApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

int plotCommand(const QStringList& arguments) {
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        QTextStream(stderr) << "qarvo plot: " << error << " (qarvo help plot)\n";
        return 2;
    }
    return plotProject(*request);
}
