// Times the calculation report as qarvo report writes it without --run:
// reading the project with its last run and analysing it again in-process,
// then writing the PDF, for examples/sand-over-clay.kv8d and for the
// heaviest project (2,000 cases, a report of some 6,400 pages). Each
// project runs once in a scratch folder before the timing.
#include "bench_run_folder.h"
#include "entry/run.h"
#include "report_data.h"
#include "report_writers.h"

#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

QString runOnce(const char* project, const std::string& name) {
    const fs::path start = fs::current_path();
    const fs::path folder = qarvo::bench::runFolder(project, name);
    const auto result = qarvo::entry::performRun("names.dat", qarvo::entry::localNow);
    fs::current_path(start);
    if (static_cast<int>(result) != 0)
        throw std::runtime_error(name + " did not run normally");
    return QString::fromStdString((folder / (name + ".kv8d")).string());
}

void WriteReportPdf(benchmark::State& state, const char* project, const char* name) {
    const QString file = runOnce(project, name);
    const QString pdf = QString(file).replace(QStringLiteral(".kv8d"), QStringLiteral(".pdf"));
    int pages = 0;
    for (auto _ : state) {
        QString error;
        const auto data = ReadReportData(file, error);
        if (!data) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        const TReportWritten written = WriteReport(*data, {}, pdf);
        if (!written.error.isEmpty()) {
            state.SkipWithError(written.error.toStdString().c_str());
            return;
        }
        pages = written.pages;
    }
    state.SetLabel(std::to_string(pages) + " pages");
}

BENCHMARK_CAPTURE(WriteReportPdf, sand_over_clay, QARVO_SAND_OVER_CLAY_PROJECT, "sand-over-clay")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteReportPdf, heaviest, QARVO_HEAVIEST_PROJECT, "heaviest")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
