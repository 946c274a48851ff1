// The resistance factors of the trend pass: at 1 they change nothing the
// analysis gives or writes; otherwise they scale the load ordinates of the
// trend pass's curves alone; outside their range the analysis refuses them.
#include "api/analysis.h"
#include "project_mutants.h"
#include "report/run_writer.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

using namespace qarvo;
using namespace qarvo::test;

namespace {

// A project the reader cannot read throws, which fails the test rather than silently comparing
// nothing.
api::Project projectOf(const std::string& text) {
    const api::ProjectRead read = api::readProjectText(text);
    if (!read.project)
        throw std::runtime_error("the project cannot be read");
    return *read.project;
}

api::RunResults analysed(const api::Project& project,
                         std::optional<settlement::ResistanceFactors> factors) {
    // The working pass is on and one thread is used in both analyses, so the two can be compared
    // number for number.
    api::AnalysisOptions options;
    options.workingPass = true;
    options.threads = 1;
    // Without factors the options keep their default trendFactors, which the first test compares
    // with explicit factors of 1.
    if (factors)
        options.trendFactors = *factors;
    return api::analyse(project, options);
}

// Every file the run's writer makes of the results, by extension.
std::map<std::string, std::string> writtenFiles(const api::Project& project,
                                                const api::RunResults& results) {
    // Each call writes into its own scratch folder, deleted when the function returns, after every
    // file has been read back.
    RunFolder folder;
    output::RunFiles run;
    const std::vector<std::pair<output::OutputFile*, std::string>> files{
        {&run.report, ".kv8o"},    {&run.plot, ".kv8p"},
        {&run.notes, ".kv8r"},     {&run.tzListing, ".kv8z"},
        {&run.qwListing, ".kv8w"}, {&run.tzCurves, ".kv8t"},
        {&run.qwCurves, ".kv8q"},  {&run.loadDistribution, ".kv8l"},
        {&run.chart, ".chart"}};
    // The chart output gets its own extension, shaft.chart, so it is compared like the other eight
    // files.
    for (const auto& [file, extension] : files)
        file->open(folder.file(extension));
    report::RunWriter writer(run, project);
    // The writer is driven in the order a run uses: run start with the messages, each case, then
    // run end.
    writer.writeRunStart(results.messages);
    for (const api::CaseAnalysis& c : results.cases)
        writer.writeCase(c);
    writer.writeRunEnd(results);
    std::map<std::string, std::string> texts;
    for (const auto& [file, extension] : files) {
        // Each file is closed before it is read, so everything the writer buffered is on disk.
        file->close();
        texts[extension] = readFile(folder.file(extension));
    }
    return texts;
}

// Every number of every load-settlement pass in full precision: its
// curves, its rows and those of the design-chart pass.
std::string passNumbers(const api::RunResults& results) {
    std::string out;
    const auto add = [&](double x) {
        char text[32];
        // Seventeen significant digits set a double apart from any other, so comparing the strings
        // finds a difference even in the last bit.
        std::snprintf(text, sizeof text, "%.17g ", x);
        out += text;
    };
    for (const api::CaseAnalysis& c : results.cases) {
        // Cases without a settlement analysis add nothing.
        if (!c.settlement)
            continue;
        for (const settlement::LoadSettlementPass& pass : c.settlement->passes) {
            for (const settlement::LoadTransferCurve& curve : pass.shaft.sideCurves) {
                add(curve.fmax_psi);
                for (double t : curve.t_psi)
                    add(t);
            }
            for (double Q : pass.shaft.tipCurve.Q_lb)
                add(Q);
            for (const settlement::LoadSettlementResult& row : pass.rows)
                for (double x :
                     {row.topLoad_lb, row.topMovement_in, row.tipLoad_lb, row.tipMovement_in})
                    add(x);
        }
        // Only the defined top load of each solve is taken from the design-chart pass.
        if (c.settlement->chartPass)
            for (const settlement::ChartSolve& solve : c.settlement->chartPass->solves)
                add(solve.defined.topLoad_lb);
    }
    return out;
}

const settlement::LoadSettlementPass& passOf(const api::RunResults& results,
                                             settlement::CurveKind kind) {
    // Looks at the first case only; value() throws if that case has no settlement analysis, and a
    // kind that is absent throws below.
    for (const settlement::LoadSettlementPass& pass : results.cases.at(0).settlement.value().passes)
        if (pass.kind == kind)
            return pass;
    throw std::runtime_error("no such pass");
}

} // namespace

TEST(TrendFactors, AtOneEveryBundledProjectGivesTheSameNumbersAndFilesAsWithout) {
    for (const ProjectText& p : seedProjects()) {
        // seedProjects also returns engine fixtures and the fuzz corpus; only names starting
        // "examples/" are used here.
        if (p.name.rfind("examples/", 0) != 0)
            continue;
        const api::Project project = projectOf(p.text);
        const api::RunResults plain = analysed(project, std::nullopt);
        const api::RunResults atOne = analysed(project, settlement::ResistanceFactors{1.0, 1.0});
        EXPECT_EQ(passNumbers(plain), passNumbers(atOne)) << p.name;
        const std::map<std::string, std::string> plainFiles = writtenFiles(project, plain);
        const std::map<std::string, std::string> filesAtOne = writtenFiles(project, atOne);
        // Iterates over the plain run's files; at() throws, failing the test, if the run with
        // factors of 1 lacks one, and EXPECT_TRUE on == keeps whole file texts out of the failure
        // message.
        for (const auto& [extension, text] : plainFiles)
            EXPECT_TRUE(filesAtOne.at(extension) == text)
                << p.name << ": " << extension << " differs";
    }
}

TEST(TrendFactors, ScaleTheTrendPassCurvesLoadsAndLeaveTheBoundsAndTheCapacity) {
    const api::Project project = projectOf(readFile(exampleProject("sand-over-clay.kv8d")));
    const api::RunResults plain = analysed(project, std::nullopt);
    // The first factor scales side resistance and the second the tip, as the refusal messages
    // below show: side 1.3, tip 0.7.
    const api::RunResults scaled = analysed(project, settlement::ResistanceFactors{1.3, 0.7});

    const settlement::LoadSettlementPass& before = passOf(plain, settlement::CurveKind::Trend);
    const settlement::LoadSettlementPass& after = passOf(scaled, settlement::CurveKind::Trend);
    ASSERT_EQ(before.shaft.sideCurves.size(), after.shaft.sideCurves.size());
    for (std::size_t i = 0; i < before.shaft.sideCurves.size(); ++i)
        for (std::size_t k = 0; k < settlement::kCurvePoints; ++k) {
            // Each side-curve t is scaled by 1.3 to within a few ulps, so 10 psi becomes 13, while
            // every z is exactly unchanged.
            EXPECT_DOUBLE_EQ(after.shaft.sideCurves[i].t_psi[k],
                             1.3 * before.shaft.sideCurves[i].t_psi[k]);
            EXPECT_EQ(after.shaft.sideCurves[i].z_in[k], before.shaft.sideCurves[i].z_in[k]);
        }
    // Every assumed tip movement carries 0.7 of its load, and the top more
    // than the tip's share of it.
    ASSERT_EQ(before.rows.size(), after.rows.size());
    for (std::size_t r = 0; r < before.rows.size(); ++r) {
        // For each row the assumed tip movement is unchanged and the tip load is 0.7 of the plain
        // one to within a relative 1e-9; the top load must move too.
        EXPECT_EQ(after.rows[r].tipMovement_in, before.rows[r].tipMovement_in);
        EXPECT_NEAR(after.rows[r].tipLoad_lb, 0.7 * before.rows[r].tipLoad_lb,
                    1e-9 * before.rows[r].tipLoad_lb);
        EXPECT_NE(after.rows[r].topLoad_lb, before.rows[r].topLoad_lb);
    }

    // The upper- and lower-bound passes keep every top load and movement bit for bit under the
    // trend factors.
    for (settlement::CurveKind bound :
         {settlement::CurveKind::UpperBound, settlement::CurveKind::LowerBound})
        for (std::size_t r = 0; r < before.rows.size(); ++r) {
            EXPECT_EQ(passOf(scaled, bound).rows[r].topLoad_lb,
                      passOf(plain, bound).rows[r].topLoad_lb);
            EXPECT_EQ(passOf(scaled, bound).rows[r].topMovement_in,
                      passOf(plain, bound).rows[r].topMovement_in);
        }
    // The ultimate capacity in the last row of the capacity table ignores the trend factors.
    EXPECT_EQ(scaled.cases[0].capacity.table.back().QU_tons,
              plain.cases[0].capacity.table.back().QU_tons);
}

TEST(TrendFactors, OutsideTheirRangeAreRefusedAndTheBoundsAccepted) {
    const api::Project project = projectOf(readFile(exampleProject("sand-over-clay.kv8d")));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        settlement::ResistanceFactors factors;
        const char* refusal; // null: accepted
    };
    // The range is 0.2 to 5 with both ends accepted on either factor; 0.19, 5.01, zero, NaN and
    // infinity are refused, with a message naming the side or tip factor.
    for (const Case& c :
         {Case{{0.2, 5.0}, nullptr}, Case{{5.0, 0.2}, nullptr},
          Case{{0.19, 1.0},
               "the side resistance factor of the trend pass must be a number from 0.2 to 5, not "
               "0.19"},
          Case{{1.0, 5.01},
               "the tip resistance factor of the trend pass must be a number from 0.2 to 5, not "
               "5.01"},
          Case{{0.0, 1.0}, "side resistance factor"},
          Case{{nan, 1.0},
               "the side resistance factor of the trend pass must be a number from 0.2 to 5"},
          Case{{1.0, inf}, "tip resistance factor"}}) {
        api::AnalysisOptions options;
        options.trendFactors = c.factors;
        // Accepted cases run with the default options apart from the factors, and must end with
        // the Normal code.
        if (!c.refusal) {
            EXPECT_EQ(api::analyse(project, options).code, output::ResultCode::Normal);
            continue;
        }
        // A refusal is a std::invalid_argument thrown by analyse, not a result code; an exception
        // of any other type escapes and fails the test.
        try {
            api::analyse(project, options);
            ADD_FAILURE() << c.refusal << ": not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}
