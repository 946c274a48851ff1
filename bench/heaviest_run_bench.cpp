// Times a whole run of the heaviest project the limits allow, from reading
// the data file to the last file closed: design charts over 20 diameters
// and 100 lengths of shafts up to 150 ft, 10 chart settlements, 40 layers.
#include "entry/run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void HeaviestRun(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "qarvo-heaviest-bench";
    fs::create_directories(folder);
    fs::copy_file(QARVO_HEAVIEST_PROJECT, folder / "heaviest.kv8d", fs::copy_options::overwrite_existing);
    fs::current_path(folder);
    {
        std::ofstream names("names.dat");
        names << "2017.8.8\n";
        for (const char* ext : {".kv8d", ".kv8o", ".kv8p", ".kv8r", ".kv8z", ".kv8w", ".kv8t", ".kv8q", ".kv8l"})
            names << (folder / ("heaviest" + std::string(ext))).string() << "\n";
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(qarvo::entry::performRun("names.dat", qarvo::entry::localNow));
}

BENCHMARK(HeaviestRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
