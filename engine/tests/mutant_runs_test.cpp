// Whole runs of every bundled project and of the mutants that the readers'
// agreement test reads: a run either refuses its data file with result 6 and
// a positioned message, or finishes, and a run that finishes normally writes
// no number that is not finite and no field of asterisks into its report,
// run notes or plot data file.
#include "entry/run.h"
#include "project_mutants.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <regex>

using namespace qarvo;
using namespace qarvo::test;

namespace {

std::tm fixedTime() {
    std::tm t{};
    t.tm_year = 117;
    return t;
}

// A line of `text` that shows a number that is not finite, or a field of
// asterisks where a number did not fit (warning banners aside); empty when
// there is none.
std::string firstBadLine(const std::string& text) {
    static const std::regex notFinite(R"((^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$))", std::regex::icase);
    static const std::regex asterisks(R"((^|\s)\*{2,}(\s|$))");
    static const std::regex banner("WARNING|ERROR|NEED ANOTHER SOIL LAYER");
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        if (std::regex_search(line, notFinite) ||
            (std::regex_search(line, asterisks) && !std::regex_search(line, banner)))
            return line;
        start = end + 1;
    }
    return {};
}

} // namespace

TEST(MutantRuns, NormalRunsWriteOnlyFiniteNumbersThatFitTheirFields) {
    std::vector<ProjectText> projects = seedProjects();
    const std::vector<ProjectText> mutants = allMutants();
    projects.insert(projects.end(), mutants.begin(), mutants.end());
    int normal = 0, refused = 0, other = 0;
    for (const ProjectText& p : projects) {
        RunFolder folder;
        folder.writeProject(p.text);
        folder.writeNames();
        const output::ResultCode result = entry::performRun("names.dat", fixedTime);
        if (result == output::ResultCode::DataFile) {
            ++refused;
            EXPECT_NE(readFile(folder.file(".kv8r")).find("THE INPUT DATA FILE CANNOT BE READ AT LINE"), std::string::npos)
                << p.name;
            continue;
        }
        if (result != output::ResultCode::Normal) {
            ++other;
            continue;
        }
        ++normal;
        for (const char* extension : {".kv8o", ".kv8r", ".kv8p"}) {
            const std::string bad = firstBadLine(readFile(folder.file(extension)));
            EXPECT_TRUE(bad.empty()) << p.name << " " << extension << ": " << bad;
        }
    }
    std::printf("%zu projects run: %d normal, %d refused with result 6, %d with another result\n", projects.size(),
                normal, refused, other);
}

TEST(MutantRuns, TheCheckFindsBadNumbers) {
    EXPECT_FALSE(firstBadLine("  12.5   -nan   3\n").empty());
    EXPECT_FALSE(firstBadLine("  12.5   INF\n").empty());
    EXPECT_FALSE(firstBadLine("  TOTAL   *********  3\n").empty());
    EXPECT_TRUE(firstBadLine("   **** WARNING ****\n  INFORMATION  1.5  (*)\n").empty());
}
