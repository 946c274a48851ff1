// Times `qarvo run` over the bundled examples and the heaviest project, one
// project at a time (-j 1) and two at once (-j 2), as whole processes in a
// scratch folder; the target is -j 2 at least 1.6 times faster on two cores.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A scratch folder with a copy of every project; the command line that runs them.
std::string projectsCommand(int jobs) {
    const fs::path folder = fs::temp_directory_path() / "qarvo-bench-batch";
    fs::create_directories(folder);
    std::string command = std::string("cd '") + folder.string() + "' && '" + QARVO_PROGRAM + "' run -j " +
                          std::to_string(jobs);
    std::vector<fs::path> projects = {QARVO_HEAVIEST_PROJECT};
    for (const auto& entry : fs::directory_iterator(QARVO_EXAMPLES_DIR))
        if (entry.path().extension() == ".kv8d")
            projects.push_back(entry.path());
    for (const fs::path& project : projects) {
        fs::copy_file(project, folder / project.filename(), fs::copy_options::overwrite_existing);
        command += " '" + project.filename().string() + "'";
    }
    return command + " > /dev/null";
}

void RunExamplesAndHeaviest(benchmark::State& state) {
    const std::string command = projectsCommand(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("qarvo run failed");
}

BENCHMARK(RunExamplesAndHeaviest)->ArgName("jobs")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
