// Frames per second of the 3-D view of the heaviest project (40 layers) at
// 1280 x 800, with the result diagrams, their values and the layer labels
// shown, turned a little every frame: what dragging the model costs once the
// scene is compiled. The engine runs the project once, in a scratch folder,
// before the timing. It needs a display with OpenGL:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bin/view3d_bench
#include "dlg_block.h"
#include "plot_data_reader.h"
#include "plot_models.h"
#include "program_data.h"
#include "project_tables.h"
#include "run_sequence.h"
#include "view3d_gl_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr QSize kViewSize(1280, 800);
constexpr double kDegreesPerFrame = 1.0;

// The heaviest project with fresh results, read as the main window holds them.
struct HeaviestView {
    TProjectTables tables;
    std::unique_ptr<TProgramData> project;
    TPlotModels plots;

    HeaviestView() {
        const QString folder = QDir::temp().filePath(QStringLiteral("qarvo-view3d-bench"));
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("heaviest.kv8d"));
        QFile::remove(file);
        if (!QFile::copy(QStringLiteral(QARVO_HEAVIEST_PROJECT), file))
            throw std::runtime_error("cannot copy the heaviest project");
        TRunSequence run(QStringLiteral(QARVO_ENGINE_FOLDER), QStringLiteral(QARVO_VERSION_TEXT));
        const TRunOutcome outcome = run.run(file);
        if (outcome.status != TRunOutcome::Status::Completed || outcome.resultCode != 0)
            throw std::runtime_error("the engine did not finish the heaviest project normally");
        QString error;
        project = TProgramData::CreateFromFile(tables, file, 1, error);
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
        TPlotDataReader::Read(outcome.files.plot, *project, plots);
    }
};

void TurnHeaviestView(benchmark::State& state) {
    HeaviestView heaviest;
    TDlgBlock view({*heaviest.project, heaviest.tables.D(), heaviest.plots[TPlotModels::pltCombine],
                    heaviest.plots[TPlotModels::pltCombineD]});
    view.Options.ShowSoilLayerLabels = true;
    view.Options.ShowSoilLayerDepthLabels = true;
    view.Diagrams.ShowUltimateEffects = true;
    view.Diagrams.ShowUltimateEffectsValues = true;
    view.resize(kViewSize);
    view.show();
    QApplication::processEvents();
    view.gl->grabFramebuffer(); // compiles the scene
    if (!view.gl->Ready()) {
        state.SkipWithError("no OpenGL 2.1 context");
        return;
    }
    for (auto _ : state) {
        view.View.angles.z += kDegreesPerFrame;
        view.View.angles.x += kDegreesPerFrame / 2;
        view.gl->repaint();
        view.gl->makeCurrent();
        view.gl->context()->functions()->glFinish();
        view.gl->doneCurrent();
        QApplication::processEvents();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(heaviest.tables.D().RowCount()) + " layers, " +
                   std::to_string(heaviest.plots[TPlotModels::pltCombine].Count()) +
                   " points per diagram");
}

BENCHMARK(TurnHeaviestView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    int appArgc = 1;
    QApplication application(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
