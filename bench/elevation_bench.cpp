// Times one redraw of the elevation view of the heaviest project (40 layers
// of every soil type in turn, a 150 ft shaft) into a 1280 x 800 image: the
// background, the hatched bands with their texts, the ground and the shaft,
// as the view's window repaints; with hatches and with "Omit Hatches".
#include "elevation_drawing.h"
#include "program_data.h"
#include "project_tables.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr QSize kWindowSize(1280, 800);

TElevationSection heaviestSection() {
    TProjectTables tables;
    QString error;
    const auto project =
        TProgramData::CreateFromFile(tables, QStringLiteral(QARVO_HEAVIEST_PROJECT), 1, error);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return BuildElevationSection(*project, tables.D(), TElevationSection{}.Extent);
}

void RedrawElevation(benchmark::State& state) {
    const bool omitHatches = state.range(0) != 0;
    const TElevationSection section = heaviestSection();
    const auto shown = FitToClient(section.Extent, kWindowSize);
    if (!shown) {
        state.SkipWithError("the heaviest project's section cannot be fitted");
        return;
    }
    const TElevationLayout layout = ScreenLayout(*shown, kWindowSize, Qt::white, QFont());
    QImage window(kWindowSize, QImage::Format_RGB32);
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter canvas(&window);
        DrawElevation(canvas, section, layout, omitHatches);
        canvas.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    state.SetLabel(std::to_string(section.Layers.size()) + " layers" +
                   (omitHatches ? ", hatches omitted" : ""));
}

BENCHMARK(RedrawElevation)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication application(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
