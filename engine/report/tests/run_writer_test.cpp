/*
 * Tests RunWriter end to end for a single case. CaseRun opens each of the run's eight output files
 * in a scratch folder. Its `follow` runs the settlement analysis on a shaft and builds the working
 * pass where passes exist. It then writes the case and the run end, and closes every file so that
 * `text` and readLines see the full contents. The tests check the result code, warnings and which
 * files are filled.
 */
#include "report/run_writer.h"

#include "run_folder.h"
#include "settlement/tests/shaft_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarvo;
using qarvo::test::readFile;
using qarvo::test::readLines;
using qarvo::test::RunFolder;

namespace {

// One case analysed and written to the run's files in a scratch folder,
// which are closed before they are read.
struct CaseRun {
    RunFolder folder;
    output::RunFiles run;
    input::Project project;

    // Each output file is paired with its own extension in the scratch folder.
    CaseRun() {
        for (auto [file, extension] : {std::pair{&run.report, ".kv8o"},
                                       {&run.plot, ".kv8p"},
                                       {&run.notes, ".kv8r"},
                                       {&run.tzListing, ".kv8z"},
                                       {&run.qwListing, ".kv8w"},
                                       {&run.tzCurves, ".kv8t"},
                                       {&run.qwCurves, ".kv8q"},
                                       {&run.loadDistribution, ".kv8l"}})
            file->open(folder.file(extension));
        project.shaft.EPILE = 3.6e6;
    }

    output::ResultCode follow(capacity::CaseResult shaft) {
        // The case, length and diameter indices are all set to 1. The tip type is taken from the
        // last layer of the strength profile.
        shaft.caseNumber = shaft.lengthIndex = shaft.diameterIndex = 1;
        shaft.tipType = shaft.strengthProfile.back().type;
        // The capacity table gets one row per side-table depth, holding only the depth.
        for (const capacity::SideResistancePoint& p : shaft.sideTable)
            shaft.table.push_back({p.depth_ft});
        analysis::CaseAnalysis c;
        c.capacity = shaft;
        c.settlement = settlement::caseSettlement(shaft, project, {true, std::nullopt});
        c.messages = c.settlement->messages;
        c.code = c.settlement->code;
        analysis::RunResults results;
        const std::vector<settlement::LoadSettlementPass>& passes = c.settlement->passes;
        // The working pass reruns the last pass's kind, and only when the settlement gave passes.
        // With none, the run end gets default results.
        if (!passes.empty())
            results.workingPass = {settlement::runLoadSettlementPass(
                                       shaft, settlement::passSettings(shaft, project, passes.back().kind, true)),
                                   true};
        report::RunWriter writer(run, project);
        writer.writeCase(c);
        writer.writeRunEnd(results);
        // The code is kept before the files close and is returned afterward.
        const output::ResultCode code = c.code;
        for (output::OutputFile* f :
             {&run.report, &run.plot, &run.notes, &run.tzListing, &run.qwListing, &run.tzCurves,
              &run.qwCurves, &run.loadDistribution})
            f->close();
        return code;
    }

    std::string text(const char* extension) const { return readFile(folder.file(extension)); }
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(RunWriterCase, TipBelowTheProfileEndsTheCaseWithCodeFourAndNoPlotBlock) {
    CaseRun c;
    // Clay down to 20 ft under a 30 ft shaft.
    const auto code =
        c.follow(settlement::test::uniformShaft({{2, 0.0, 20.0, 0.5}}, 30.0, 3.0, 50.0));
    EXPECT_EQ(code, output::ResultCode::TipBeyondStrengthProfile);
    const std::string warning =
        "     THE VALUE OF X = 0.36E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE";
    EXPECT_TRUE(contains(c.text(".kv8o"), warning));
    EXPECT_TRUE(contains(c.text(".kv8r"), warning));
    EXPECT_FALSE(contains(c.text(".kv8o"), "TOP  LOAD")) << "no pass table";
    // A case ending with this code writes nothing to the plot or load-distribution files.
    EXPECT_EQ(c.text(".kv8p"), "");
    EXPECT_EQ(c.text(".kv8l"), "");
}

TEST(RunWriterCase, ShaftWithoutModulusWarnsAndKeepsThePlotBlockReadable) {
    CaseRun c;
    c.project.shaft.EPILE = 0.0;
    EXPECT_EQ(c.follow(settlement::test::uniformSoilShaft(2)), output::ResultCode::Normal);
    EXPECT_TRUE(
        contains(c.text(".kv8r"), "WARNING: concrete modulus of 0 psi leaves the trend pass"));
    const std::vector<std::string> plot = readLines(c.folder.file(".kv8p"));
    // The plot has the head, two fixed lines, two lines for each of 30 depth records, and 45 rows.
    // The 32 in the head is 30 + 2.
    ASSERT_EQ(plot.size(), 1u + 2u + 30u * 2u + 45u) << "30 depth records and 45 rows of zeros";
    EXPECT_EQ(plot[0], " 1 32 3");
    EXPECT_EQ(plot.back(), "  0.000E+00  0.000E+00  0.000E+00  0.000E+00");
    // No line of the plot may hold an asterisk.
    for (const std::string& line : plot)
        EXPECT_FALSE(contains(line, "*")) << line;
}

TEST(RunWriterCase, FirstShaftFillsEveryCurveFile) {
    CaseRun c;
    EXPECT_EQ(c.follow(settlement::test::uniformSoilShaft(1)), output::ResultCode::Normal);
    // 5 curves of 10 points after their count.
    EXPECT_EQ(readLines(c.folder.file(".kv8t")).size(), 1u + 5u * 11u);
    // One 11-line curve.
    EXPECT_EQ(readLines(c.folder.file(".kv8q")).size(), 11u);
    // 15 × 30 lines.
    EXPECT_EQ(readLines(c.folder.file(".kv8l")).size(), 15u * 30u);
    EXPECT_EQ(readLines("TZDIAM.DAT"), std::vector<std::string>{" 1"});
    // The working listing in TZDATA.DAT ends with the line "1", which writeListing adds after the
    // last solution.
    EXPECT_EQ(readLines("TZDATA.DAT").back(), "1");
    const std::string listing = c.text(".kv8z");
    EXPECT_TRUE(contains(listing, "        TZ CURVE DATA"));
    // The pass tables are listed in the order trend, upper-bound, lower-bound.
    EXPECT_LT(listing.find("RESULT FROM TREND (AVERAGED) LINE"),
              listing.find("RESULT FROM UPPER-BOUND LINE"));
    EXPECT_LT(listing.find("RESULT FROM UPPER-BOUND LINE"),
              listing.find("RESULT FROM LOWER-BOUND LINE"));
    EXPECT_TRUE(contains(c.text(".kv8w"), "        VARIATION DIAMETER       =         1"));
}
