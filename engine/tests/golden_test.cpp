// Whole runs of the example projects compared with reviewed reference
// files: the report, the run notes and the plot data file, line for line. The run's folder is
// replaced by "<folder>/" and the time stamp is fixed.
//
// After a deliberate change of the output, approve the new files with
//   QARVO_APPROVE_GOLDEN=1 ctest -R Golden
// and review the difference (git diff engine/tests/golden) before committing.
#include "entry/run.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace qarvo;
using namespace qarvo::test;
namespace fs = std::filesystem;

namespace {

std::tm fixedTime() {
    std::tm t{};
    t.tm_year = 2017 - 1900;
    t.tm_mon = 7;
    t.tm_mday = 8;
    t.tm_hour = 9;
    t.tm_min = 30;
    return t;
}

std::string withoutFolder(std::string text, const std::string& folder) {
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<folder>");
    return text;
}

bool approving() {
    const char* approve = std::getenv("QARVO_APPROVE_GOLDEN");
    return approve && std::string(approve) == "1";
}

void compareWithReference(const std::string& produced, const fs::path& reference) {
    if (approving()) {
        writeFile(reference, produced);
        return;
    }
    ASSERT_TRUE(fs::exists(reference)) << reference << " is missing: approve it with QARVO_APPROVE_GOLDEN=1";
    const std::string expected = readFile(reference);
    if (produced == expected)
        return;
    // Name the first line that differs.
    std::size_t line = 1, i = 0;
    while (i < produced.size() && i < expected.size() && produced[i] == expected[i])
        line += produced[i++] == '\n';
    const auto lineAt = [](const std::string& s, std::size_t from) {
        const auto start = s.rfind('\n', from == 0 ? 0 : from - 1);
        const auto begin = start == std::string::npos ? 0 : start + 1;
        return s.substr(begin, s.find('\n', begin) - begin);
    };
    FAIL() << reference.filename() << " differs at line " << line << "\n  expected: " << lineAt(expected, i)
           << "\n  produced: " << lineAt(produced, i);
}

class Golden : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(Golden, ReportAndRunNotesMatchTheReference) {
    const std::string name = GetParam();
    RunFolder folder;
    const fs::path example = exampleProject(name + ".kv8d");
    folder.useProject(fs::exists(example) ? example : fs::path(QARVO_GOLDEN_DIR) / ".." / "fixtures" / (name + ".kv8d"));
    folder.writeNames("2017.8.8");
    entry::performRun("names.dat", fixedTime);
    const fs::path references = fs::path(QARVO_GOLDEN_DIR);
    const std::string dir = folder.path().string();
    compareWithReference(withoutFolder(readFile(folder.file(".kv8o")), dir), references / (name + ".kv8o"));
    compareWithReference(withoutFolder(readFile(folder.file(".kv8r")), dir), references / (name + ".kv8r"));
    compareWithReference(readFile(folder.file(".kv8p")), references / (name + ".kv8p"));
}

INSTANTIATE_TEST_SUITE_P(Examples, Golden,
                         testing::Values("sand-over-clay", "rock-socket-si", "uplift-belled-lrfd", "weak-rock",
                                         "design-load-gravel", "diameter-sweep-si", "multiple-lengths",
                                         "design-charts-lrfd", "decomposed-rock-tip", "weak-rock-si",
                                         "need-another-layer", "lengths-sand-into-rock"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });
