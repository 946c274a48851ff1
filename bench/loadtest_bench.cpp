// Times the interpretation of a measured load test of 200 points (the
// target is 10 ms): reading its file, and the six criteria on its curve; and
// the same for a bidirectional test of 200 points through its equivalent
// top-down curve.
#include "test_file_reader.h"
#include "test_file_writer.h"
#include "test_interpretation.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kPoints = 200;

// A hyperbolic curve to 4000 kN in 180 loading steps, then 20 points of
// unloading, with a little scatter.
qarvo::loadtest::LoadTest measuredTest(qarvo::loadtest::TestKind kind) {
    qarvo::loadtest::LoadTest test;
    test.name = "TS-200";
    test.kind = kind;
    test.loadUnit = "kN";
    test.movementUnit = "mm";
    test.width = qarvo::loadtest::Quantity{900.0, "mm"};
    test.stiffness = qarvo::loadtest::Quantity{2500.0, "kN/mm"};
    if (kind == qarvo::loadtest::TestKind::Bidirectional) {
        test.cellDepth = qarvo::loadtest::Quantity{15.0, "m"};
        test.modulus = qarvo::loadtest::Quantity{30.0, "GPa"};
    }
    const int loading = kPoints - 20;
    for (int i = 0; i < kPoints; ++i) {
        const double load =
            i < loading ? 4000.0 * i / (loading - 1) : 4000.0 * (kPoints - 1 - i) / 20.0;
        const double scatter = 0.02 * std::sin(1.7 * i);
        const double movement =
            i < loading ? load / (1.0 - load / 4500.0) / 400.0 + scatter * (i > 0) : 60.0 - 0.1 * i;
        test.points.push_back({load, movement, 1.5 * movement});
    }
    return test;
}

void InterpretStaticTest(benchmark::State& state) {
    const std::string text =
        qarvo::loadtest::loadTestText(measuredTest(qarvo::loadtest::TestKind::Static));
    for (auto _ : state) {
        const qarvo::loadtest::LoadTestRead read = qarvo::loadtest::readLoadTestText(text);
        benchmark::DoNotOptimize(qarvo::loadtest::interpretTest(*read.test));
    }
}

void InterpretBidirectionalTest(benchmark::State& state) {
    const std::string text =
        qarvo::loadtest::loadTestText(measuredTest(qarvo::loadtest::TestKind::Bidirectional));
    for (auto _ : state) {
        const qarvo::loadtest::LoadTestRead read = qarvo::loadtest::readLoadTestText(text);
        benchmark::DoNotOptimize(qarvo::loadtest::interpretTest(*read.test));
    }
}

BENCHMARK(InterpretStaticTest)->Unit(benchmark::kMillisecond);
BENCHMARK(InterpretBidirectionalTest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
