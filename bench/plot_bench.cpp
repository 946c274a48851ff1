// Times the two halves of showing the results of the heaviest project:
// reading its plot data file into the graphs, and drawing its busiest graph
// (the most points, every curve active) into a 1600 x 1200 image. The
// engine runs the project once, in a scratch folder, before the timing.
#include "entry/run.h"
#include "graph_plot.h"
#include "plot_data_reader.h"
#include "plot_image.h"
#include "program_data.h"
#include "project_tables.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The size of the image the busiest graph is drawn into.
constexpr QSize kImageSize(1600, 1200);
// The resolution handed to RenderPlotImage along with the size.
constexpr int kPixelsPerInch = 96;

// The heaviest project with fresh results, made once for every benchmark.
struct HeaviestResults {
    fs::path project;
    fs::path plotFile;

    // Copies the project into the scratch folder, writes names.dat, runs the engine there and
    // throws unless the run returns 0.
    HeaviestResults() {
        const fs::path folder = fs::temp_directory_path() / "qarvo-plot-bench";
        fs::create_directories(folder);
        project = folder / "heaviest.kv8d";
        plotFile = folder / "heaviest.kv8p";
        fs::copy_file(QARVO_HEAVIEST_PROJECT, project, fs::copy_options::overwrite_existing);
        const fs::path names = folder / "names.dat";
        {
            std::ofstream out(names);
            out << "2017.8.8\n";
            // names.dat holds the first line and then the nine paths, in the order of this
            // extension list.
            for (const char* ext : {".kv8d", ".kv8o", ".kv8p", ".kv8r", ".kv8z", ".kv8w", ".kv8t", ".kv8q", ".kv8l"})
                out << (folder / ("heaviest" + std::string(ext))).string() << "\n";
        }
        const fs::path start = fs::current_path();
        // Switching the current folder puts anything the run writes with a relative path into the
        // scratch folder; the earlier folder is restored right after the run.
        fs::current_path(folder);
        const auto result = qarvo::entry::performRun(names.string(), qarvo::entry::localNow);
        fs::current_path(start);
        if (static_cast<int>(result) != 0)
            throw std::runtime_error("the engine did not finish the heaviest project normally");
    }
};

const HeaviestResults& heaviest() {
    // The object is built once; main calls heaviest() before the timing so the engine run is never
    // measured.
    static const HeaviestResults results;
    return results;
}

// The project and its graphs read from the run's files.
struct ReadResults {
    TProjectTables tables;
    std::unique_ptr<TProgramData> project;
    TPlotModels plots;

    // Reads the copied project file and throws if the read reports an error.
    ReadResults() {
        QString error;
        project = TProgramData::CreateFromFile(tables, QString::fromStdString(heaviest().project.string()), 1,
                                               error);
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
    }
    // Fills plots from the run's plot data file; each iteration of ReadPlotDataFile calls this
    // again.
    void read() { TPlotDataReader::Read(QString::fromStdString(heaviest().plotFile.string()), *project, plots); }
};

// Multiplies curves by points per curve in long arithmetic; for example 10 curves of 2,000 points
// give 20,000.
long pointCount(const TGraphPlot& plot) { return static_cast<long>(plot.LineCount()) * plot.Count(); }

// Starts from pltSkin and scans every id; because the comparison is strict, the earliest graph
// wins a tie.
TGraphPlot& busiestGraph(TPlotModels& plots) {
    TGraphPlot* busiest = &plots[TPlotModels::pltSkin];
    for (int id = 0; id < TPlotModels::kPlotCount; ++id)
        if (pointCount(plots[static_cast<TPlotModels::Id>(id)]) > pointCount(*busiest))
            busiest = &plots[static_cast<TPlotModels::Id>(id)];
    return *busiest;
}

void ReadPlotDataFile(benchmark::State& state) {
    ReadResults results;
    for (auto _ : state) {
        results.read();
        // Makes the writes done by read() count as observed, so they are not optimised away.
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(fs::file_size(heaviest().plotFile)) + " bytes");
}

void DrawBusiestGraph(benchmark::State& state) {
    ReadResults results;
    results.read();
    TGraphPlot& plot = busiestGraph(results.plots);
    // LimitActive is cleared before ResetActive, so the reset runs with the limit off.
    plot.LimitActive = false;
    plot.ResetActive();
    for (auto _ : state) {
        const QImage image = RenderPlotImage(plot, kImageSize, kPixelsPerInch);
        if (image.isNull())
            state.SkipWithError("the busiest graph has no range to draw");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(plot.Caption.toStdString() + ": " + std::to_string(plot.LineCount()) + " curves of " +
                   std::to_string(plot.Count()) + " points");
}

// Nine repetitions are run, and only their aggregates are reported.
BENCHMARK(ReadPlotDataFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(DrawBusiestGraph)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before QGuiApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, which leaves every flag for benchmark::Initialize.
    int appArgc = 1;
    QGuiApplication application(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    heaviest();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
