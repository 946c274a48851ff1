// The real runner (qarvo run) and desktop program (qarvo2017 --run-and-exit)
// under faults: a file-size limit, a full disk, overlapping runs in one
// folder, long paths, engine errors and a project that cannot be read.
#include "child_process.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using qarvo::faults::Child;
using qarvo::faults::ChildResult;
using qarvo::faults::ChildSetup;
using qarvo::faults::runChild;

namespace {

// The four result files a run writes beside a project, each named as the project with one of these
// extensions.
const char* const kResultExtensions[] = {".kv8o", ".kv8p", ".kv8r", ".kv8z"};
// Listings the engine leaves in the project's folder; putPreviousResults seeds them so that a run
// rewriting them shows in changedPreviousResults.
const char* const kWorkingListings[] = {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"};

// A fresh folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const fs::path& parent = fs::temp_directory_path()) {
        // mkdtemp replaces the six X's with unique characters, creates the folder and writes the
        // name back into the buffer, hence the modifiable copy.
        std::string pattern = (parent / "qarvo-faults-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A small tmpfs mounted on a fresh folder, when this process may mount one.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        const std::string options = std::string("size=") + size;
        // Mounting needs privilege; when it fails mounted_ stays false and the folder is an
        // ordinary temporary folder of unlimited size, so callers check mounted() before relying
        // on the limit.
        mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        // The mount point is unmounted here, before folder_ is destroyed after this body, so
        // remove_all then deletes an ordinary empty folder.
        if (mounted_)
            ::umount(folder_.path().c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    const fs::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
    bool mounted_ = false;
};

// A missing file reads as an empty string, since the unopened stream yields no characters;
// changedPreviousResults relies on this to count a deleted file as changed.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

fs::path example(const std::string& name) { return fs::path(QARVO_EXAMPLES_DIR) / name; }

// A project in `folder` named `name`.kv8d, a copy of `source`, optionally
// with line `line` (from 1) replaced.
fs::path putProject(const fs::path& folder, const std::string& name, const fs::path& source,
                    std::optional<std::pair<int, std::string>> line = std::nullopt) {
    // getline keeps a line's trailing carriage return, so copied lines keep their endings as they
    // were; the replacement line gets a carriage return added before its newline, matching lines
    // that end in CR LF.
    std::istringstream in(readFile(source));
    std::string text, l;
    for (int n = 1; std::getline(in, l); ++n)
        text += (line && line->first == n ? line->second + "\r" : l) + "\n";
    const fs::path project = folder / (name + ".kv8d");
    writeFile(project, text);
    return project;
}

// The same example with a minimum shaft diameter of 0, which the engine
// refuses to analyse.
fs::path putZeroDiameterProject(const fs::path& folder, const std::string& name) {
    return putProject(folder, name, example("sand-over-clay.kv8d"), std::pair{4, std::string("0 0 0 0 5 3 3600000")});
}

// Results of an earlier run beside `project`, each saying what it is.
void putPreviousResults(const fs::path& project) {
    for (const char* ext : kResultExtensions)
        writeFile(fs::path(project).replace_extension(ext), std::string("previous ") + ext + "\n");
    for (const char* name : kWorkingListings)
        writeFile(project.parent_path() / name, std::string("previous ") + name + "\n");
}

// Lists the extensions and listing names whose files no longer hold what putPreviousResults wrote;
// an empty list means every one is untouched.
std::vector<std::string> changedPreviousResults(const fs::path& project) {
    std::vector<std::string> changed;
    for (const char* ext : kResultExtensions)
        if (readFile(fs::path(project).replace_extension(ext)) != std::string("previous ") + ext + "\n")
            changed.push_back(ext);
    for (const char* name : kWorkingListings)
        if (readFile(project.parent_path() / name) != std::string("previous ") + name + "\n")
            changed.push_back(name);
    return changed;
}

std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// What a folder holds after runs of these projects, and nothing else: the
// projects, their results and the engine's working listings (those given).
std::set<std::string> expectedEntries(const std::vector<std::string>& projects,
                                      const std::vector<std::string>& workingListings) {
    // Example: projects {"good"} with the three listings give eight names: good.kv8d, its four
    // result files and the three listings. The set collapses a project given twice.
    std::set<std::string> names(workingListings.begin(), workingListings.end());
    for (const std::string& p : projects) {
        names.insert(p + ".kv8d");
        for (const char* ext : kResultExtensions)
            names.insert(p + ext);
    }
    return names;
}

// A file's text without its time stamp lines, which differ from run to run,
// and without the line naming the project's folder.
std::string withoutTimeStamp(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line))
        if (!contains(line, "Date:  ") && !contains(line, "Path to file locations"))
            out += line + "\n";
    return out;
}

std::map<std::string, std::string> results(const fs::path& project) {
    std::map<std::string, std::string> r;
    for (const char* ext : kResultExtensions)
        r[ext] = withoutTimeStamp(readFile(fs::path(project).replace_extension(ext)));
    return r;
}

ChildSetup runnerSetup(const fs::path& folder, const std::vector<std::string>& projects) {
    ChildSetup setup;
    // The project names are relative, so the runner resolves them against folder, which becomes
    // the child's current directory.
    setup.arguments = {QARVO_RUNNER, "run"};
    setup.arguments.insert(setup.arguments.end(), projects.begin(), projects.end());
    setup.folder = folder.string();
    return setup;
}

std::string describe(const ChildResult& r) {
    // Used in failure messages to show how the child ended and everything it printed.
    return "exit " + std::to_string(r.exitCode) + ", signal " + std::to_string(r.signal) +
           (r.timedOut ? ", timed out" : "") + "\nout: " + r.out + "\nerr: " + r.err;
}

} // namespace

TEST(RunFaults, AFileSizeLimitEndsTheRunWithResultFiveAndLeavesThePreviousResults) {
    const struct {
        long long limit;
        bool ignoredByParent;  // else the runner must ignore SIGXFSZ itself
        const char* refusal;   // why the run is refused before the engine runs; nullptr: result 5
    } cases[] = {
        {100, true, "cannot be copied into the run's working folder"},
        {400, true, "The run's control file"},
        {4096, true, nullptr},
        {20000, true, nullptr},
        {100000, true, nullptr},
        {20000, false, nullptr},
    };
    // These counters only feed the summary printed at the end; the expectations decide the
    // outcome.
    int tries = 0, resultFive = 0, refused = 0;
    for (const auto& c : cases) {
        const std::string what = "limit " + std::to_string(c.limit) + (c.ignoredByParent ? "" : ", signal not ignored");
        TempFolder folder;
        const fs::path project = putProject(folder.path(), "good", example("sand-over-clay.kv8d"));
        putPreviousResults(project);
        ChildSetup setup = runnerSetup(folder.path(), {"good.kv8d"});
        // Each limit fails a different step: 100 bytes stops the project's copy into the working
        // folder, 400 the control file, and larger limits let the engine start and fail when
        // writing results. Output still reaches the test through the pipes.
        setup.fileSizeLimit = c.limit;
        // With false, SIGXFSZ keeps its default action, which ends the process, so exit code 1
        // instead of a signal shows the runner ignores the signal itself.
        setup.ignoreFileSizeSignal = c.ignoredByParent;
        const ChildResult r = runChild(setup);
        ++tries;
        // Both a refusal and result 5 end the runner with exit code 1.
        EXPECT_EQ(r.exitCode, 1) << what << "\n" << describe(r);
        if (c.refusal) {
            refused += contains(r.err, c.refusal) ? 1 : 0;
            EXPECT_TRUE(contains(r.err, c.refusal)) << what << "\n" << describe(r);
            // A refusal goes to standard error alone.
            EXPECT_TRUE(r.out.empty()) << what << "\n" << describe(r);
        } else {
            resultFive += contains(r.out, "good.kv8d: result 5, ") ? 1 : 0;
            EXPECT_TRUE(contains(r.out, "good.kv8d: result 5, ")) << what << "\n" << describe(r);
            // The runner is expected to quote the system's text for EFBIG, the error a write past
            // the limit returns once SIGXFSZ is ignored.
            EXPECT_TRUE(contains(r.out, std::string("CANNOT BE WRITTEN: ") + std::strerror(EFBIG))) << what << "\n" << describe(r);
            EXPECT_TRUE(contains(r.out, "the results of the previous run are kept")) << what;
        }
        // However the run fails, the previous results and listings must stay byte for byte as they
        // were.
        EXPECT_EQ(changedPreviousResults(project), std::vector<std::string>{}) << what;
        // Comparing the whole listing of the folder catches any scratch file the failed run left
        // behind.
        EXPECT_EQ(entries(folder.path()), expectedEntries({"good"}, {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"}))
            << what << ": no scratch file stays";
    }
    std::cout << "file-size limit: " << tries << " tries, " << resultFive << " ended with result 5, " << refused
              << " refused before the engine ran\n";
}

TEST(RunFaults, AFullDiskEndsTheRunWithResultFiveAndLeavesThePreviousResults) {
    // 64 KB is meant to hold the project and the seeded files but not a run's results, so a write
    // fails with ENOSPC.
    SmallDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    const fs::path project = putProject(disk.path(), "good", example("sand-over-clay.kv8d"));
    putPreviousResults(project);
    const ChildResult r = runChild(runnerSetup(disk.path(), {"good.kv8d"}));
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_TRUE(contains(r.out, "good.kv8d: result 5, ")) << describe(r);
    EXPECT_TRUE(contains(r.out, std::string("CANNOT BE WRITTEN: ") + std::strerror(ENOSPC))) << describe(r);
    EXPECT_EQ(changedPreviousResults(project), std::vector<std::string>{});
    // As with the file-size limit, nothing may be left beyond the project, its previous results
    // and the listings.
    EXPECT_EQ(entries(disk.path()), expectedEntries({"good"}, {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"}));
}

TEST(RunFaults, OverlappingRunsInOneFolderGiveTheOutputsOfSequentialRuns) {
    // Overlap depends on timing, so each scenario is repeated and the number of bad tries is
    // reported.
    constexpr int kTries = 20;
    const std::map<std::string, fs::path> sources = {{"pier", example("sand-over-clay.kv8d")},
                                                     {"chart", example("design-charts-lrfd.kv8d")}};
    TempFolder reference;
    std::map<std::string, std::map<std::string, std::string>> expected;
    // Reference results come from running each project alone in its own folder, with time stamp
    // and folder lines removed by results.
    for (const auto& [name, source] : sources) {
        const fs::path project = putProject(reference.path(), name, source);
        ASSERT_EQ(runChild(runnerSetup(reference.path(), {name + ".kv8d"})).exitCode, 0);
        expected[name] = results(project);
    }
    const struct {
        const char* what;
        std::vector<std::string> projects;  // one runner each, all at once
    } scenarios[] = {{"the same project twice", {"pier", "pier"}}, {"two projects", {"pier", "chart"}}};
    for (const auto& s : scenarios) {
        int differing = 0;
        for (int t = 0; t < kTries; ++t) {
            TempFolder folder;
            for (const std::string& name : s.projects)
                putProject(folder.path(), name, sources.at(name));
            // Each emplace_back forks a runner at once, so all run together before the first wait;
            // the vector needs Child's move constructor when it grows.
            std::vector<Child> runners;
            for (std::size_t i = 0; i < s.projects.size(); ++i)
                runners.emplace_back(runnerSetup(folder.path(), {s.projects[i] + ".kv8d"}));
            bool good = true;
            for (Child& runner : runners) {
                const ChildResult r = runner.wait(60);
                // Every runner must exit with 0 and report result 0.
                good = good && r.exitCode == 0 && contains(r.out, ": result 0, ");
            }
            for (const std::string& name : s.projects)
                good = good && results(folder.path() / (name + ".kv8d")) == expected[name];
            // Duplicate names are collapsed, since the same project run twice leaves one set of
            // files.
            const std::set<std::string> names(s.projects.begin(), s.projects.end());
            good = good && entries(folder.path()) ==
                               expectedEntries({names.begin(), names.end()}, {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"});
            // A try counts as differing on any failed check; the count is printed before the
            // expectation so all scenarios report.
            differing += good ? 0 : 1;
        }
        std::cout << s.what << " at once: " << kTries << " tries, " << differing << " differing from sequential runs\n";
        EXPECT_EQ(differing, 0) << s.what;
    }
}

// Ctrl-C during qarvo run -j 2 over sixteen projects, once the first has
// its results: the runner starts no further project, the running ones
// finish, and every project has either its new results, whole, or its
// previous ones, untouched.
TEST(RunFaults, AnInterruptedParallelBatchLeavesEveryProjectWholeOrAsItWas) {
    constexpr int kProjects = 16;
    TempFolder folder;
    std::vector<std::string> names;
    for (int k = 1; k <= kProjects; ++k) {
        names.push_back("pier" + std::to_string(k) + ".kv8d");
        // All sixteen projects are copies of one heavy project and start with seeded previous
        // results, so a new result file can be told from an old one.
        putPreviousResults(putProject(folder.path(), "pier" + std::to_string(k), QARVO_HEAVIEST_PROJECT));
    }
    // runnerSetup puts "run" before these, giving run -j 2 followed by the sixteen names.
    std::vector<std::string> arguments{"-j", "2"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    // The result files of a project that are no longer the previous ones.
    const auto newResults = [&](const std::string& name) {
        int count = 0;
        for (const char* ext : kResultExtensions)
            count += readFile((folder.path() / name).replace_extension(ext)) != std::string("previous ") + ext + "\n";
        return count;
    };
    Child runner(runnerSetup(folder.path(), arguments));
    const auto firstDone = [&] {
        return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return newResults(name) == 4; });
    };
    // Polls every 5 ms, giving up after 6000 sleeps; if no project finishes in that time the
    // interrupt still goes out and the later expectation of at least one fresh project fails.
    for (int waited = 0; waited < 30000 && !firstDone(); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // SIGINT, the signal Ctrl-C sends.
    runner.interrupt();
    const ChildResult r = runner.wait(120);
    EXPECT_EQ(r.exitCode, 130) << describe(r);
    int fresh = 0;
    for (const std::string& name : names) {
        const int changed = newResults(name);
        // A project with 1 to 3 new files was written partly, which must not happen.
        EXPECT_TRUE(changed == 0 || changed == 4) << name << ": " << changed << " result files new";
        fresh += changed == 4 ? 1 : 0;
    }
    EXPECT_GE(fresh, 1);
    // At least one project finished and at least one was never started.
    EXPECT_LT(fresh, kProjects);
    // The count of projects not run is whatever did not end with new results; for example 3 fresh
    // projects require "13 projects were not run".
    EXPECT_TRUE(contains(r.err, "qarvo run: interrupted; " + std::to_string(kProjects - fresh) +
                                    " projects were not run"))
        << r.err;
    // Standard output is expected to hold exactly one line per project that received new results.
    EXPECT_EQ(static_cast<int>(std::count(r.out.begin(), r.out.end(), '\n')), fresh) << r.out;
}

TEST(RunFaults, ResultsLandAtTheirFullNamesAndTheReportNamesTheProjectsFolder) {
    // If the tmpfs cannot be mounted, the case that needs it is skipped below.
    SmallDisk otherDisk("16m");
    const struct {
        const char* what;
        std::size_t folderLength;    // at least this long
        bool temporaryOnOtherDisk;   // the system's temporary folder on another file system
    } cases[] = {
        {"a short path", 0, false},
        {"a 300-character path", 300, false},
        {"a 300-character path, temporary folder on another file system", 300, true},
    };
    for (const auto& c : cases) {
        if (c.temporaryOnOtherDisk && !otherDisk.mounted())
            continue;
        TempFolder base, ownTemporary;
        fs::path folder = base.path();
        // Appends 100-character folder names of one repeated letter, 'a' then 'b' and on, until
        // the path is long enough. Example: a 40-character base gives 141, 242, then 343
        // characters, three levels. For length 0 no level is added.
        for (char part = 'a'; folder.string().size() < c.folderLength; ++part)
            folder /= std::string(100, part);
        fs::create_directories(folder);
        const fs::path project = putProject(folder, "shaft", example("sand-over-clay.kv8d"));
        ASSERT_GE(project.string().size(), c.folderLength) << c.what;
        const fs::path temporary = c.temporaryOnOtherDisk ? otherDisk.path() : ownTemporary.path();
        ChildSetup setup = runnerSetup(folder, {"shaft.kv8d"});
        // The runner's TMPDIR points at temporary, which must be empty again after the run.
        setup.environment = {{"TMPDIR", temporary.string()}};
        const ChildResult r = runChild(setup);

        EXPECT_EQ(r.exitCode, 0) << c.what << "\n" << describe(r);
        EXPECT_TRUE(contains(r.out, "shaft.kv8d: result 0, ")) << c.what;
        EXPECT_EQ(entries(folder), expectedEntries({"shaft"}, {"CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"})) << c.what;
        std::istringstream report(readFile(folder / "shaft.kv8o"));
        std::string line;
        // After ten getline calls, line holds the report's tenth line.
        for (int n = 0; n < 10; ++n)
            std::getline(report, line);
        // The tenth line must name the project's folder in full with a trailing slash, however
        // long it is.
        EXPECT_EQ(line, "     Path to file locations      : " + folder.string() + "/") << c.what;
        EXPECT_TRUE(entries(temporary).empty()) << c.what << ": the working folder is gone";
        // A path cut short would have put a file in one of the folders above.
        for (const auto& e : fs::recursive_directory_iterator(base.path()))
            EXPECT_TRUE(e.is_directory() || e.path().parent_path() == folder) << c.what << ": " << e.path();
    }
}

TEST(RunFaults, TheRunnerLineQuotesTheFirstErrorOfTheRunNotes) {
    const struct {
        const char* what;
        const char* line;       // the runner's line after "NAME: "
        bool resultsReplaced;
    } cases[] = {
        {"diameter 0",
         "result 6, the project data file could not be read: \"THE INPUT DATA FILE CANNOT BE READ AT LINE 4, "
         "ITEM 1: the minimum shaft diameter DSTART is 0; it must be from 0.001 to 50 ft THE ANALYSIS WAS NOT "
         "PERFORMED.\"; the results of the previous run are kept",
         false},
        {"a profile too shallow",
         "result 7, no depth of the soil profile reaches the design load: \"NEED ANOTHER SOIL LAYER\"; report ", true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // Cases with results replaced use a fixture the engine analyses but finds too shallow,
        // which writes new results; the others use the zero-diameter project, refused before
        // analysis.
        const fs::path project = c.resultsReplaced
                                     ? putProject(folder.path(), "shaft", fs::path(QARVO_FIXTURES_DIR) / "need-another-layer.kv8d")
                                     : putZeroDiameterProject(folder.path(), "shaft");
        putPreviousResults(project);
        const ChildResult r = runChild(runnerSetup(folder.path(), {"shaft.kv8d"}));
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(contains(r.out, std::string("shaft.kv8d: ") + c.line)) << c.what << "\n" << describe(r);
        // The previous results change exactly when the case expects them to be replaced.
        EXPECT_EQ(changedPreviousResults(project).empty(), !c.resultsReplaced) << c.what;
    }
    // A refused first run has no earlier results to keep.
    TempFolder folder;
    // No previous results are seeded here, so the runner's line ends saying none were written.
    putZeroDiameterProject(folder.path(), "shaft");
    const ChildResult r = runChild(runnerSetup(folder.path(), {"shaft.kv8d"}));
    EXPECT_TRUE(contains(r.out, "PERFORMED.\"; no results were written\n")) << describe(r);
}

TEST(RunFaults, AnUnattendedDesktopRunNeverWaitsOnABox) {
    const struct {
        const char* what;
        int exitCode;
        const char* out;  // on standard output
    } cases[] = {
        {"a project that cannot be read", 3, "Error on Line 3 Item 3"},
        {"a project the engine refuses", 1, "The analysis could not be completed: THE INPUT DATA FILE CANNOT BE READ"},
        {"a project that runs", 0, "Computations are completed."},
    };
    for (const auto& c : cases) {
        TempFolder folder, logs;
        // The expected exit code picks the project: 3 a broken one, 1 the zero-diameter one, 0 the
        // example that runs.
        if (c.exitCode == 3)
            putProject(folder.path(), "shaft", QARVO_BROKEN_PROJECT);
        else if (c.exitCode == 1)
            putZeroDiameterProject(folder.path(), "shaft");
        else
            putProject(folder.path(), "shaft", example("sand-over-clay.kv8d"));
        ChildSetup setup;
        // The desktop program is given the project by its full path.
        setup.arguments = {QARVO_DESKTOP, "--run-and-exit", (folder.path() / "shaft.kv8d").string()};
        setup.folder = folder.path().string();
        // The offscreen platform lets Qt run without a display, and XDG_CONFIG_HOME moves the
        // per-user configuration folder into logs, which is removed afterwards.
        setup.environment = {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", (logs.path() / "config").string()}};
        const ChildResult r = runChild(setup, 60);
        // A run left waiting on a box would reach the 60-second limit and be killed, so timedOut
        // must stay false.
        EXPECT_FALSE(r.timedOut) << c.what << "\n" << describe(r);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << "\n" << describe(r);
        EXPECT_TRUE(contains(r.out, c.out)) << c.what << "\n" << describe(r);
    }
}
