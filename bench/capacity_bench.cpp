// Times the capacity part of a run: reading and interpreting the project,
// and the case loop over 20 diameters of a 150 ft shaft in a profile of 40
// layers (every soil type in turn), in process, without files.
#include "api/analysis.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One property record per end, by soil type (English units).
std::string layerBlock(int type, double bottom_ft) {
    const std::string header = std::to_string(type) + " " + std::to_string(bottom_ft) + " \n";
    switch (type) {
    case 1: return header + "0.0 120 32 0 20 0 0 1 1 \n0.0 122 34 0 25 0 0 1 1 \n2 \n0 0 \n";
    case 2: return header + "0 118 0.0 1500 0 0 0 1 1 \n0 120 0.0 1800 0 0 0 1 1 \n0 0\n";
    case 3: return header + "0 125 0.0 4000 0 0 0 1 1 \n0 126 0.0 4500 0 0 0 1 1 \n0 0\n";
    case 4:
    case 7: return header + "200000 600000 2 0.01 0 0 500000 70 0 1 1 \n200000 600000 2 0.01 0 0 500000 70 0 1 1 \n";
    case 5: return header + "130 40 0.3 0 0 0 0 1 1 \n132 50 0.3 0 0 0 0 1 1 \n";
    case 6: return header + "40000 1 7 30 0 0 100000 80 0 1 1 \n40000 1 7 30 0 0 100000 80 0 1 1 \n";
    default: return header + "125 30 0 0 0 1 1 \n128 35 0 0 0 1 1 \n";
    }
}

std::string heaviestCapacityProject() {
    std::string text = "Capacity benchmark\n1 \n2 1 1 1 0 2 0 0 0 0 0\n2 11.5 0 0 5 2 3600000\n40 10 150 2 3\n";
    const int types[] = {1, 2, 3, 8, 9, 5, 1, 2};  // rock tips only at the very bottom
    for (int k = 0; k < 38; ++k)
        text += layerBlock(types[k % 8], 4.5 * (k + 1));
    text += layerBlock(6, 175.0) + layerBlock(7, 200.0);
    return text;
}

void CapacityOfTwentyDiameters(benchmark::State& state) {
    const std::string text = heaviestCapacityProject();
    qarvo::api::AnalysisOptions capacityOnly;
    capacityOnly.settlement = false;
    capacityOnly.threads = 1;
    for (auto _ : state) {
        const qarvo::api::ProjectRead read = qarvo::api::readProjectText(text);
        benchmark::DoNotOptimize(qarvo::api::analyse(*read.project, capacityOnly));
    }
}

BENCHMARK(CapacityOfTwentyDiameters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
