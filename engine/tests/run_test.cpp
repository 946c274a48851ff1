/*
 * Runs whole analyses through performRun from names.dat in a scratch folder, then checks what the
 * run leaves: the report banner and file-name lines, the 12-character version field and the
 * 255-character path cut, and the result code and run-notes text when the control file, the data
 * file or an output cannot be used. Each run gets the same clock, so time-stamp lines and whole
 * reports compare exactly. One test drives OutputFile and appendRecords directly to check the
 * fixed 80-character record format.
 */
#include "entry/run.h"
#include "format/fixed_format.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace qarvo::entry;
using namespace qarvo::test;
namespace fs = std::filesystem;

namespace {

// The clock handed to performRun in place of local time, so the report's time-stamp line is known
// in advance and two runs write identical reports.
std::tm newYear() {
    std::tm t{};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 5;
    return t;
}

// performRun reads names.dat from the current directory, which the RunFolder has made its own
// folder.
ResultCode runIn(const RunFolder&) { return performRun("names.dat", newYear); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(Run, WritesBannerFileNamesAndTimeStamp) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    folder.writeNames("2017.8.8");
    ASSERT_EQ(runIn(folder), ResultCode::Normal);

    const auto report = readLines(folder.file(".kv8o"));
    // The rule is 5 spaces and 73 equals signs; labelled lines below use the same 5-space indent.
    const std::string rule = "     " + std::string(73, '=');
    ASSERT_GE(report.size(), 22u);
    EXPECT_EQ(report[0], rule);
    EXPECT_EQ(report[1], "");
    EXPECT_EQ(report[2], std::string(20, ' ') + "  QARVO, Version 2017.8.8    ");
    EXPECT_EQ(report[4], std::string(20, ' ') + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS");
    EXPECT_EQ(report[6], rule);
    // The report gives the folder once, ending in "/", and then each file by its bare name.
    EXPECT_EQ(report[9], "     Path to file locations      : " + folder.path().string() + "/");
    EXPECT_EQ(report[10], "     Name of input data file     : shaft.kv8d");
    EXPECT_EQ(report[11], "     Name of output file         : shaft.kv8o");
    EXPECT_EQ(report[12], "     Name of plot output file    : shaft.kv8p");
    EXPECT_EQ(report[13], "     Name of runtime file        : shaft.kv8r");
    EXPECT_EQ(report[14], "");
    EXPECT_EQ(report[15], "");
    EXPECT_EQ(report[16], "     " + std::string(73, '-'));
    EXPECT_EQ(report[17], std::string(26, ' ') + "Time and Date of Analysis");
    EXPECT_EQ(report[20], std::string(15, ' ') + "Date:  January 01, 2027     Time:  00:00:05");

    // The t-z listing opens with the same banner and time stamp, without the file names.
    const auto listing = readLines(folder.file(".kv8z"));
    ASSERT_GE(listing.size(), 15u);
    EXPECT_EQ(listing[2], report[2]);
    EXPECT_EQ(listing[9], report[16]);
    EXPECT_EQ(listing[13], report[20]);
}

TEST(Run, AnEleventhControlLineNamesTheFolderTheReportGivesAsTheFilesLocation) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    folder.writeNames();
    // An eleventh line over 300 characters long is still reported whole as the file location; the
    // "\r" makes it a CRLF line like the others.
    const std::string projectFolder = "/projects/" + std::string(300, 'p') + "/";
    folder.setNamesLine(10, projectFolder + "\r");
    ASSERT_EQ(runIn(folder), ResultCode::Normal);
    const auto report = readLines(folder.file(".kv8o"));
    EXPECT_EQ(report[9], "     Path to file locations      : " + projectFolder);
    EXPECT_EQ(report[10], "     Name of input data file     : shaft.kv8d");
}

TEST(Run, AFailedWriteEndsTheRunWithCodeFiveAndSaysSoInTheRunNotes) {
    // /dev/full takes every byte and fails every write with "no space".
    struct Case {
        const char* what;
        const char* project;
        int namesLine;           // the names.dat line naming /dev/full, or -1
        const char* workingFile; // a working file that is a link to /dev/full, or nullptr
        const char* named;       // the file the run notes name, nullptr: the run notes themselves fail
    };
    // namesLine indexes follow writeNames: 2 report, 3 plot, 4 run notes, 5 t-z listing, 7 .kv8t;
    // the notes name the failed file by its bare name, "full", while the working-file cases name
    // the link itself.
    const Case cases[] = {
        {"report", "sand-over-clay.kv8d", 2, nullptr, "full"},
        {"plot data file", "sand-over-clay.kv8d", 3, nullptr, "full"},
        {"run notes", "sand-over-clay.kv8d", 4, nullptr, nullptr},
        {"t-z listing", "sand-over-clay.kv8d", 5, nullptr, "full"},
        {"t-z curves folded into the plot data", "sand-over-clay.kv8d", 7, nullptr, "full"},
        {"load-settlement working listing", "sand-over-clay.kv8d", -1, "TZDATA.DAT", "TZDATA.DAT"},
        {"design chart data", "design-charts-lrfd.kv8d", -1, "CHART.DAT", "CHART.DAT"},
    };
    for (const Case& c : cases) {
        RunFolder folder;
        folder.useProject(exampleProject(c.project));
        folder.writeNames();
        if (c.namesLine >= 0)
            folder.setNamesLine(static_cast<std::size_t>(c.namesLine), "/dev/full");
        // The link takes the working file's name in the folder, so only that file's writes reach
        // /dev/full while every output named in names.dat stays writable.
        if (c.workingFile)
            fs::create_symlink("/dev/full", folder.path() / c.workingFile);
        EXPECT_EQ(runIn(folder), ResultCode::WriteFailed) << c.what;
        if (!c.named)
            continue;
        const std::string notes = readFile(folder.file(".kv8r"));
        // strerror(ENOSPC) gives the platform's own wording, which the run notes are expected to
        // repeat after the file name.
        EXPECT_TRUE(contains(notes, std::string("     THE FILE ") + c.named +
                                        " CANNOT BE WRITTEN: " + std::strerror(ENOSPC)))
            << c.what << "\n" << notes;
        EXPECT_TRUE(contains(notes, "THE RUN WAS STOPPED")) << c.what;
    }
}

TEST(Run, VersionTextIsCutOrPaddedToTwelveCharacters) {
    // The field is exactly twelve characters: "2017.8.8-long-suffix" is cut to its first 12, "v1"
    // gets 10 spaces, and an empty version shows 12 spaces.
    const std::pair<const char*, const char*> cases[] = {
        {"2017.8.8-long-suffix", "2017.8.8-lon"}, {"v1", "v1          "}, {"", "            "}};
    for (const auto& [version, shown] : cases) {
        RunFolder folder;
        folder.useProject(exampleProject("sand-over-clay.kv8d"));
        folder.writeNames(version);
        // The result code is not checked here; only the banner line is compared.
        runIn(folder);
        EXPECT_EQ(readLines(folder.file(".kv8o"))[2], std::string(20, ' ') + "  QARVO, Version " + shown);
    }
}

TEST(Run, PathsLongerThan255CharactersAreCut) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    folder.writeNames();
    // A report path of 300 characters: the run writes to its first 255.
    std::string longReport = folder.path().string() + "/";
    // Fills the name to exactly 300 characters, whatever the length of the temporary folder's
    // path.
    longReport += std::string(300 - longReport.size(), 'r');
    auto lines = readLines("names.dat");
    // Index 2 is the report path; the "\r" keeps the CRLF ending writeNames gave it.
    lines[2] = longReport + "\r";
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    writeFile("names.dat", text);
    ASSERT_EQ(runIn(folder), ResultCode::Normal);
    // The report exists under the 255-character prefix and not under the 256-character one, so the
    // cut falls exactly at 255.
    EXPECT_TRUE(fs::exists(longReport.substr(0, 255)));
    EXPECT_FALSE(fs::exists(longReport.substr(0, 256)));
}

TEST(Run, ASecondRunLeavesOnlyItsOwnOutput) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    folder.writeNames();
    // Leftovers of an earlier, longer run, including a stale curve count.
    for (const char* ext : {".kv8o", ".kv8p", ".kv8r", ".kv8z", ".kv8w", ".kv8t", ".kv8q", ".kv8l"})
        writeFile(folder.file(ext), std::string(5000, 'x') + "\n");
    // TZDIAM.DAT holds the stale curve count 7 that the plot check below looks for.
    writeFile("TZDIAM.DAT", "7\n");
    ASSERT_EQ(runIn(folder), ResultCode::Normal);
    const std::string firstReport = readFile(folder.file(".kv8o"));
    // The second run starts from the first run's own files and must reproduce the first report
    // byte for byte.
    ASSERT_EQ(runIn(folder), ResultCode::Normal);
    for (const char* ext : {".kv8o", ".kv8p", ".kv8r", ".kv8z"})
        EXPECT_FALSE(contains(readFile(folder.file(ext)), "xxx")) << ext;
    EXPECT_EQ(readFile(folder.file(".kv8o")), firstReport);
    // The stale curve count does not reach the plot data file, whose Q-w
    // count line is this run's own.
    const auto plot = readLines(folder.file(".kv8p"));
    // A line that trims to "7" alone would be the stale count copied into the plot data.
    EXPECT_EQ(std::count_if(plot.begin(), plot.end(),
                            [](const std::string& line) { return qarvo::format::trim(line) == "7"; }),
              0);
}

TEST(Run, ScratchFilesAreAppendedAsEightyCharacterRecords) {
    std::ostringstream long100;
    long100 << std::string(100, 'L');
    OutputFile target;
    // The folder is made before anything is written, so source.txt and target.txt land in it;
    // target is declared first but opened only afterwards.
    RunFolder folder;
    // A CRLF line, a 100-character line, an empty line and a last line without a newline.
    writeFile("source.txt", "short\r\n" + long100.str() + "\n\nlast line without end");
    ASSERT_TRUE(target.open("target.txt"));
    target.line("head");
    appendRecords("source.txt", target);
    // A source that does not exist adds nothing, which leaves exactly five lines in the target.
    appendRecords("missing.txt", target);
    target.close();
    const auto lines = readLines("target.txt");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "head");
    // Each source line becomes one 80-character record: "short" loses its "\r" and gets 75 spaces,
    // the 100 L's are cut to 80, and the empty line becomes 80 spaces.
    EXPECT_EQ(lines[1], "short" + std::string(75, ' '));
    EXPECT_EQ(lines[2], std::string(80, 'L'));
    EXPECT_EQ(lines[3], std::string(80, ' '));
    EXPECT_EQ(lines[4], "last line without end" + std::string(59, ' '));
}

TEST(Run, ControlFileMissingOrShortEndsWithCodeFive) {
    RunFolder folder;
    // With no names.dat the run creates nothing in the folder.
    EXPECT_EQ(runIn(folder), ResultCode::ControlFile);
    EXPECT_TRUE(fs::is_empty(folder.path()));

    folder.writeNames();
    auto lines = readLines("names.dat");
    std::string text;
    // Keeps the version, the data file and the paths of the report, plot, run notes and t-z
    // listing; the other four lines are gone.
    for (std::size_t i = 0; i < 6; ++i)
        text += lines[i] + "\n";
    writeFile("names.dat", text);
    EXPECT_EQ(runIn(folder), ResultCode::ControlFile);
    // The run notes, named on line index 4, are still written and give the count; the report,
    // named on line index 2, is not created, and neither is CHART.DAT.
    EXPECT_TRUE(contains(readFile(folder.file(".kv8r")), "names.dat HAS 6 OF ITS 10 LINES"));
    EXPECT_FALSE(fs::exists(folder.file(".kv8o")));
    EXPECT_FALSE(fs::exists("CHART.DAT"));
}

TEST(Run, UnreadableDataFileEndsWithCodeSixNamingLineAndItem) {
    struct Case {
        const char* name;
        const char* data;  // nullptr: no data file
        const char* where;
        const char* what;
    };
    // Lines and items count from 1; "wrong kind" puts "x" as the third item of the third line, and
    // "ends early" stops after four lines.
    const Case cases[] = {
        {"missing", nullptr, "CANNOT BE READ:", "cannot be opened"},
        {"empty", "", "CANNOT BE READ AT LINE 1, ITEM 1:", "the file ends before the title"},
        {"wrong kind", "Title\r\n1 \r\n2 1 x 1 0 2 0 0 0 0 0\r\n", "CANNOT BE READ AT LINE 3, ITEM 3:",
         "a number was expected for the uplift reduction factor RCYCL but \"x\" was found"},
        {"ends early", "Title\r\n1 \r\n2 1 1 1 0 2 0 0 0 0 0\r\n3 3 0\r\n", "CANNOT BE READ AT LINE 5, ITEM 1:",
         "the file ends before the angle of bell BELANGL"},
    };
    for (const Case& c : cases) {
        RunFolder folder;
        if (c.data)
            folder.writeProject(c.data);
        folder.writeNames();
        EXPECT_EQ(runIn(folder), ResultCode::DataFile) << c.name;
        for (const char* ext : {".kv8o", ".kv8r"}) {
            const std::string text = readFile(folder.file(ext));
            EXPECT_TRUE(contains(text, std::string("THE INPUT DATA FILE ") + c.where)) << c.name << ext << text;
            EXPECT_TRUE(contains(text, c.what)) << c.name << ext << text;
        }
        // The run never creates the data file, so it exists only when the case wrote one.
        EXPECT_EQ(fs::exists(folder.file(".kv8d")), c.data != nullptr) << "the run never creates a data file";
        // Even after a data-file fault, the outputs named in names.dat are opened, and the plot
        // file is left on disk.
        EXPECT_TRUE(fs::exists(folder.file(".kv8p"))) << "every output is still written and closed";
    }
}
