// Times the calibration of the bundled sand-over-clay project's trend curve
// against a 20-point load test: a test made by the trend pass itself with
// the side resistance times 1.3 and the tip resistance times 0.7, read at
// movements spread evenly up to 1.9 in (a point beyond the largest assumed
// tip movement is left out). The counter gives the trend passes computed.
#include "calibration.h"

#include <benchmark/benchmark.h>

namespace {

using qarvo::loadtest::CurvePoint;

qarvo::api::Project sandOverClay() {
    return *qarvo::api::readProjectFile(QARVO_SAND_OVER_CLAY_PROJECT).project;
}

std::vector<CurvePoint> twentyPointTest(const qarvo::api::Project& project) {
    qarvo::api::AnalysisOptions options;
    options.trendFactors = {1.3, 0.7};
    const qarvo::api::RunResults results = qarvo::api::analyse(project, options);
    qarvo::loadtest::LoadSettlementCurve curve{{0.0, 0.0}};
    for (const auto& row : qarvo::settlement::inOutputUnits(
             results.cases.at(0).settlement->passes.at(0).rows, project.units))
        curve.push_back({row.topLoad, row.topMovement});
    std::vector<CurvePoint> test;
    constexpr int kPoints = 20;
    constexpr double kLastMovement_in = 1.9;
    for (int i = 0; i < kPoints; ++i) {
        const double movement = kLastMovement_in * i / (kPoints - 1);
        test.push_back({qarvo::loadtest::loadAtMovement(curve, movement), movement});
    }
    return test;
}

void SandOverClayCalibration(benchmark::State& state) {
    const qarvo::api::Project project = sandOverClay();
    const std::vector<CurvePoint> test = twentyPointTest(project);
    int analyses = 0;
    for (auto _ : state)
        analyses = qarvo::loadtest::calibrate(project, test).analyses;
    state.counters["trend_passes"] = analyses;
}

BENCHMARK(SandOverClayCalibration)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
