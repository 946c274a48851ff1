// Times the heaviest project the limits allow (design charts over 20
// diameters and 100 lengths of shafts up to 150 ft, 10 chart settlements,
// 40 layers): the whole run from reading the data file to the last file
// closed; its analysis alone, in process, on the default threads; and the
// writing of its files alone, from results analysed beforehand.
#include "api/analysis.h"
#include "bench_run_folder.h"
#include "entry/run.h"
#include "output/run_files.h"
#include "report/input_echo.h"
#include "report/run_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

qarvo::api::Project heaviest() { return *qarvo::api::readProjectFile(QARVO_HEAVIEST_PROJECT).project; }

void HeaviestRun(benchmark::State& state) {
    qarvo::bench::runFolder(QARVO_HEAVIEST_PROJECT, "heaviest");
    for (auto _ : state)
        benchmark::DoNotOptimize(qarvo::entry::performRun("names.dat", qarvo::entry::localNow));
}

// Every case handed on as it is complete and dropped, as a run writes it;
// with and without the working listing's pass computed again at the end.
void HeaviestAnalysis(benchmark::State& state) {
    struct Drop final : qarvo::api::RunConsumer {
        void runStarted(const std::vector<qarvo::output::RunMessage>&) override {}
        void caseAnalysed(qarvo::api::CaseAnalysis&& c) override { benchmark::DoNotOptimize(c); }
    } drop;
    const qarvo::api::Project project = heaviest();
    qarvo::api::AnalysisOptions options;
    options.workingPass = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(qarvo::api::analyse(project, options, drop));
}

// The report's input echo and every case, the run notes, the curve files,
// the plot data file and the design-chart listing, written from the results;
// the scratch curve files are not folded into the listing and the plot data file.
void HeaviestWriting(benchmark::State& state) {
    const std::filesystem::path folder = qarvo::bench::runFolder(QARVO_HEAVIEST_PROJECT, "heaviest");
    const qarvo::api::Project project = heaviest();
    qarvo::api::AnalysisOptions options;
    options.workingPass = true;
    const qarvo::api::RunResults results = qarvo::api::analyse(project, options);
    for (auto _ : state) {
        qarvo::output::RunFiles files;
        qarvo::output::OutputFile* const outputs[] = {&files.report,    &files.plot,     &files.notes,
                                                      &files.tzListing, &files.qwListing, &files.tzCurves,
                                                      &files.qwCurves,  &files.loadDistribution};
        const char* const extensions[] = {".kv8o", ".kv8p", ".kv8r", ".kv8z", ".kv8w", ".kv8t", ".kv8q", ".kv8l"};
        for (std::size_t i = 0; i < std::size(outputs); ++i)
            outputs[i]->create((folder / ("heaviest" + std::string(extensions[i]))).string());
        files.chart.create("CHART.DAT");
        qarvo::report::writeInputEcho(files.report, project);
        qarvo::report::RunWriter writer(files, project);
        writer.writeRunStart(results.messages);
        for (const qarvo::api::CaseAnalysis& c : results.cases)
            writer.writeCase(c);
        writer.writeRunEnd(results);
        for (qarvo::output::OutputFile* file : outputs)
            file->close();
        files.chart.close();
    }
}

BENCHMARK(HeaviestRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HeaviestAnalysis)->ArgName("workingPass")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HeaviestWriting)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
