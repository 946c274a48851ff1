// Times the analysis as a call, in process and without files, of the
// bundled sand-over-clay project: its capacity alone, and its capacity with
// the three load-settlement passes; and, for the ratio, the whole run of
// the same project with its files.
#include "api/analysis.h"
#include "bench_run_folder.h"
#include "entry/run.h"

#include <benchmark/benchmark.h>

namespace {

qarvo::api::Project sandOverClay() {
    return *qarvo::api::readProjectFile(QARVO_SAND_OVER_CLAY_PROJECT).project;
}

void SandOverClayCapacity(benchmark::State& state) {
    const qarvo::api::Project project = sandOverClay();
    qarvo::api::AnalysisOptions options;
    options.settlement = false;
    options.threads = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(qarvo::api::analyse(project, options));
}

void SandOverClayCapacityAndSettlement(benchmark::State& state) {
    const qarvo::api::Project project = sandOverClay();
    qarvo::api::AnalysisOptions options;
    options.threads = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(qarvo::api::analyse(project, options));
}

// Reading names.dat and the data file, the analysis, the nine files.
void SandOverClayRunWithFiles(benchmark::State& state) {
    qarvo::bench::runFolder(QARVO_SAND_OVER_CLAY_PROJECT, "sand-over-clay");
    for (auto _ : state)
        benchmark::DoNotOptimize(qarvo::entry::performRun("names.dat", qarvo::entry::localNow));
}

BENCHMARK(SandOverClayCapacity)->Unit(benchmark::kMicrosecond);
BENCHMARK(SandOverClayCapacityAndSettlement)->Unit(benchmark::kMicrosecond);
BENCHMARK(SandOverClayRunWithFiles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
