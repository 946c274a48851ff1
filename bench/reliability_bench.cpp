// Times a reliability campaign of 10,000 realisations of the bundled
// sand-over-clay project on every core, with the strength and unit weights
// of its layers uncertain: capacity only (target 5 s on two cores), and
// with the top movement at a load from the trend curve (target 30 s).
#include "campaign_plan.h"
#include "project_reading.h"
#include "variables.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

namespace {

using namespace qarvo::reliability;

ShaftModel sandOverClay(bool settlement) {
    std::ifstream in(QARVO_SAND_OVER_CLAY_PROJECT, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const qarvo::input::ProjectInput project = *readProjectInput(text).project;
    const VariableBinding binding = bindVariables(
        readVariableTable("2, cu, lognormal, 0.30\n1, N, lognormal, 0.40, 0\n*, unit weight, normal, 0.05\n").rows,
        project);
    return ShaftModel(project, binding.variables, {settlement, 250.0});
}

void TenThousandRealisations(benchmark::State& state) {
    const ShaftModel model = sandOverClay(state.range(0) != 0);
    const CampaignSettings settings{"sand-over-clay.kv8d", 10000, 1, Sampling::MonteCarlo, std::nullopt, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(runCampaign(model, settings));
}

BENCHMARK(TenThousandRealisations)->ArgName("settlement")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
