// The analysis as a call: the results it returns are the numbers the run
// writes, and analyses of different projects on threads of their own give
// what they give one after the other.
#include "api/analysis.h"
#include "entry/run.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <thread>

using namespace qarvo;
using namespace qarvo::test;

namespace {

// The run asks this function for its clock. A value-initialised time is enough because only
// numbers are compared.
std::tm anyTime() { return std::tm{}; }

// The numbers of a report line, read left to right.
std::vector<double> numbersOf(const std::string& line) {
    // Reading stops at the first token that is not a number, so only a line's leading numeric
    // columns are returned.
    std::istringstream in(line);
    std::vector<double> numbers;
    for (double x; in >> x;)
        numbers.push_back(x);
    return numbers;
}

// Every number the results hold that the run's files show, in full
// precision, and the messages' lines: two runs agree when these agree.
std::string fingerprint(const api::RunResults& r) {
    std::string out;
    // %.17g writes enough digits for any double to read back unchanged, so fingerprints match only
    // when the numbers are bit for bit equal. The trailing blank keeps neighbouring values apart.
    const auto add = [&](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g ", x);
        out += text;
    };
    const auto addMessages = [&](const std::vector<output::RunMessage>& messages) {
        for (const output::RunMessage& m : messages)
            for (const std::string& line : m.lines)
                out += line + "\n";
    };
    addMessages(r.messages);
    for (const api::CaseAnalysis& c : r.cases) {
        addMessages(c.messages);
        for (const capacity::CapacityAtDepth& row : c.capacity.table)
            for (double x : {row.depth_ft, row.QS_tons, row.QB_tons, row.QU_tons, row.QDN_tons, row.QUPerVolume})
                add(x);
        if (c.settlement)
            for (const settlement::LoadSettlementPass& pass : c.settlement->passes)
                for (const settlement::LoadSettlementResult& row : pass.rows)
                    for (double x : {row.topLoad_lb, row.topMovement_in, row.tipLoad_lb, row.tipMovement_in})
                        add(x);
    }
    // The result code goes last, so runs that differ only in how they ended still differ.
    out += std::to_string(static_cast<int>(r.code));
    return out;
}

api::Project projectOf(const std::string& example) {
    const api::ProjectRead read = api::readProjectFile(exampleProject(example).string());
    // Throwing stops the test with the example's name instead of analysing an empty project.
    if (!read.project)
        throw std::runtime_error(example + " cannot be read");
    return *read.project;
}

} // namespace

TEST(Api, CapacityAndTrendCurveAreTheNumbersOfTheReport) {
    const api::RunResults results = api::analyse(projectOf("sand-over-clay.kv8d"));
    ASSERT_EQ(results.code, output::ResultCode::Normal);
    ASSERT_EQ(results.cases.size(), 1u);
    const api::CaseAnalysis& c = results.cases[0];

    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    folder.writeNames();
    // performRun reads the names file written just above and writes the report the results are
    // checked against.
    ASSERT_EQ(entry::performRun("names.dat", anyTime), output::ResultCode::Normal);
    const std::vector<std::string> report = readLines(folder.file(".kv8o"));

    // The capacity table's row at the proposed depth, 50 ft.
    const capacity::CapacityAtDepth& tip = c.capacity.table.back();
    EXPECT_DOUBLE_EQ(tip.depth_ft, 50.0);
    // rfind at position 0 is a prefix test, picking the row whose depth column reads 50.0.
    const auto row = std::find_if(report.begin(), report.end(),
                                  [](const std::string& l) { return l.rfind("     50.0 ", 0) == 0; });
    ASSERT_NE(row, report.end());
    const std::vector<double> shown = numbersOf(*row);
    // The sixth column is not compared.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_NEAR(tip.volume_cuyd, shown[1], 0.005);
    EXPECT_NEAR(tip.QS_tons, shown[2], 0.005);
    EXPECT_NEAR(tip.QB_tons, shown[3], 0.005);
    EXPECT_NEAR(tip.QU_tons, shown[4], 0.005);
    EXPECT_NEAR(tip.QDN_tons, shown[6], 0.005);
    EXPECT_NEAR(tip.QUPerVolume, shown[7], 0.005);

    // The trend pass's last point, the fifteenth row under its heading.
    ASSERT_TRUE(c.settlement);
    ASSERT_FALSE(c.settlement->passes.empty());
    const settlement::LoadSettlementPass& trend = c.settlement->passes.front();
    ASSERT_EQ(trend.rows.size(), 15u);
    const auto heading = std::find(report.begin(), report.end(), "        RESULT FROM TREND (AVERAGED) LINE");
    // heading + 18 is the fifteenth row, so the first row sits four lines below the heading.
    ASSERT_LT(heading + 18, report.end());
    const std::vector<double> last = numbersOf(*(heading + 18));
    ASSERT_EQ(last.size(), 4u);
    const settlement::LoadSettlementResult& end = trend.rows.back();
    // Results hold pounds and the report shows tons of 2000 pounds. The relative tolerance of 5e-4
    // absorbs the report's rounding.
    EXPECT_NEAR(end.topLoad_lb / 2000.0, last[0], 5e-4 * last[0]);
    EXPECT_NEAR(end.topMovement_in, last[1], 5e-4 * last[1]);
    EXPECT_NEAR(end.tipLoad_lb / 2000.0, last[2], 5e-4 * last[2]);
    EXPECT_NEAR(end.tipMovement_in, last[3], 5e-4 * last[3]);
}

TEST(Api, AnUnreadableDataFileIsAPositionedErrorAndNoProject) {
    const api::ProjectRead read = api::readProjectText("Title\n1\nx y z\n");
    EXPECT_FALSE(read.project);
    ASSERT_TRUE(read.error);
    // The error points at the line holding "x y z".
    EXPECT_EQ(read.error->line, 3);
    EXPECT_FALSE(read.error->message.empty());
    const api::ProjectRead missing = api::readProjectFile("/nonexistent/shaft.kv8d");
    ASSERT_TRUE(missing.error);
    // A file that cannot be opened has no line to point at, so the line is 0.
    EXPECT_EQ(missing.error->line, 0);
}

TEST(Api, AnalysesOnThreadsOfTheirOwnGiveWhatTheyGiveInTurn) {
    const char* examples[] = {"design-charts-lrfd.kv8d", "weak-rock.kv8d", "multiple-lengths.kv8d"};
    std::vector<api::Project> projects;
    std::vector<std::string> inTurn;
    for (const char* example : examples) {
        projects.push_back(projectOf(example));
        // Each project is first analysed alone to give the reference fingerprints.
        inTurn.push_back(fingerprint(api::analyse(projects.back(), {true, 1})));
    }
    // atOnce is sized before any thread starts, so each thread writes only its own slot and the
    // vector never reallocates. i is captured by value because the loop moves on.
    std::vector<std::string> atOnce(projects.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < projects.size(); ++i)
        threads.emplace_back([&, i] { atOnce[i] = fingerprint(api::analyse(projects[i], {true, 2})); });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t i = 0; i < projects.size(); ++i)
        EXPECT_EQ(atOnce[i], inTurn[i]) << examples[i];
}
