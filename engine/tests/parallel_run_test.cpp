// A run computes its cases on a few threads and writes them in case order:
// every file it leaves is the same, byte for byte, whatever the threads.
#include "entry/run.h"
#include "project_mutants.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

using namespace qarvo;
using namespace qarvo::test;
namespace fs = std::filesystem;

namespace {

// Every file the run of `project` leaves in its folder, by name, with the
// folder's path taken out.
std::map<std::string, std::string> runFiles(const std::string& project, const char* threads) {
    setenv("QARVO_THREADS", threads, 1);
    RunFolder folder;
    folder.writeProject(project);
    folder.writeNames();
    // Both runs take the same time stamp.
    entry::performRun("names.dat", [] { return std::tm{}; });
    std::map<std::string, std::string> files;
    const std::string dir = folder.path().string();
    for (const fs::directory_entry& e : fs::directory_iterator(folder.path())) {
        std::string text = readFile(e.path());
        for (std::size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at))
            text.replace(at, dir.size(), "<folder>");
        files[e.path().filename().string()] = text;
    }
    unsetenv("QARVO_THREADS");
    return files;
}

} // namespace

TEST(ParallelRun, EveryFileOfEveryBundledProjectIsTheSameOnOneAndOnFourThreads) {
    for (const ProjectText& p : seedProjects()) {
        const std::map<std::string, std::string> one = runFiles(p.text, "1");
        const std::map<std::string, std::string> four = runFiles(p.text, "4");
        ASSERT_EQ(one.size(), four.size()) << p.name;
        for (const auto& [name, text] : one) {
            const auto other = four.find(name);
            ASSERT_NE(other, four.end()) << p.name << ": " << name << " only on one thread";
            EXPECT_TRUE(other->second == text) << p.name << ": " << name << " differs on four threads";
        }
    }
}
