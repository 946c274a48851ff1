// Campaigns end to end through the in-process analysis: the statistics of a
// case with a known answer, zero COV against the deterministic run, results
// independent of the thread count, shards merged exactly, and the result
// table read back to the same summary.
#include "campaign.h"
#include "project_reading.h"
#include "reliability_summary.h"
#include "result_table.h"
#include "variables.h"

#include "api/analysis.h"
#include "api/case_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace qarvo::reliability {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Campaign {
    ShaftModel model;
    Sampler sampler;
};

Campaign campaign(const std::string& projectPath, const std::string& table, std::size_t n, ModelOptions options = {},
                  Sampling sampling = Sampling::MonteCarlo, std::uint64_t seed = 1) {
    const input::ProjectInput project = *readProjectInput(fileText(projectPath)).project;
    const VariableBinding binding = bindVariables(readVariableTable(table).rows, project);
    EXPECT_TRUE(binding.faults.empty());
    std::vector<FactorDistribution> distributions;
    for (const Variable& v : binding.variables)
        distributions.push_back(v.factor);
    return {ShaftModel(project, binding.variables, options), Sampler(distributions, n, seed, sampling)};
}

RunDescription description(const Campaign& c, std::optional<double> load = std::nullopt) {
    RunDescription run;
    run.project = "test.kv8d";
    run.realisations = c.sampler.realisations();
    run.seed = 1;
    run.load = load;
    run.lengthColumn = c.model.asksLength();
    run.movementColumn = c.model.options().settlement;
    for (const Variable& v : c.model.variables())
        run.variables.push_back(v.name);
    run.sensitivity = sensitivity(c.model);
    return run;
}

std::vector<ResultRow> rowsOf(const Campaign& c, const RunDescription& run, CampaignBlock block) {
    std::vector<ResultRow> rows;
    for (const Realisation& r : runRealisations(c.model, c.sampler, block))
        rows.push_back(resultRow(r, run));
    return rows;
}

const std::string kClay = QARVO_RELIABILITY_FIXTURES "/clay-alpha-nc-given.kv8d";
const std::string kSandOverClay = QARVO_EXAMPLES_DIR "/sand-over-clay.kv8d";

TEST(Campaign, LognormalStrengthGivesTheLognormalMeanCovAndProbabilityOfFailure) {
    const std::size_t n = 20000;
    const Campaign c = campaign(kClay, "1, cu, lognormal, 0.30\n", n);
    const double deterministic = *c.model.evaluate({1.0}).QU;
    // With alpha and Nc given, QU is proportional to cu.
    ASSERT_NEAR(*c.model.evaluate({2.0}).QU / deterministic, 2.0, 1e-9);
    const double load = 0.7 * deterministic;
    RunDescription run = description(c, load);
    const ReliabilitySummary s = summarise({run, rowsOf(c, run, {0, n, 0})});

    const double sigma = std::sqrt(std::log(1.09));
    const double mu = std::log(deterministic) - sigma * sigma / 2.0;
    const double pf = normalCdf((std::log(load) - mu) / sigma); // 0.143
    // Tolerances of four standard errors at n = 20,000.
    EXPECT_NEAR(s.outputs[0].mean / deterministic, 1.0, 4 * 0.3 / std::sqrt(20000.0));
    EXPECT_NEAR(s.outputs[0].cov, 0.3, 0.012);
    EXPECT_NEAR(s.outputs[0].p50, std::exp(mu), 0.01 * deterministic);
    ASSERT_TRUE(s.failure);
    EXPECT_NEAR(s.failure->pf, pf, 4 * std::sqrt(pf * (1 - pf) / 20000.0));
    EXPECT_LT(s.failure->interval.first, s.failure->pf);
    EXPECT_GT(s.failure->interval.second, s.failure->pf);
    EXPECT_NEAR(*s.failure->beta, -normalQuantile(pf), 0.03);
    EXPECT_NEAR(*s.failure->betaLognormal, (mu - std::log(load)) / sigma, 0.03);
}

TEST(Campaign, ZeroCovGivesTheDeterministicRunInEveryRealisation) {
    const Campaign c = campaign(kSandOverClay,
                                "*, unit weight, normal, 0\n2, cu, lognormal, 0\n1, N, uniform, 0\n, Ec, normal, 0\n", 20,
                                {true, std::nullopt});
    const api::ProjectRead read = api::readProjectFile(kSandOverClay);
    const api::CaseSummary expected = api::summariseCases(api::analyse(*read.project), *read.project).front();
    for (const Realisation& r : runRealisations(c.model, c.sampler, {0, 20, 2})) {
        EXPECT_EQ(*r.outcome.QU, expected.QU);
        EXPECT_EQ(*r.outcome.designCapacity, expected.designCapacity);
        EXPECT_EQ(r.outcome.movement, expected.settlements.front().movement); // the trend curve at the design capacity
    }
    const ReliabilitySummary s = summarise({description(c, 100.0), rowsOf(c, description(c), {0, 20, 1})});
    EXPECT_EQ(s.outputs[0].sd, 0.0);
    EXPECT_EQ(s.outputs[0].p05, expected.QU);
}

TEST(Campaign, TheTableIsTheSameOnAnyNumberOfThreadsAndFromMergedShards) {
    for (Sampling sampling : {Sampling::MonteCarlo, Sampling::LatinHypercube}) {
        const std::size_t n = 103;
        const Campaign c =
            campaign(kSandOverClay, "*, unit weight, normal, 0.05\n2, cu, lognormal, 0.3\n1, phi, normal, 0.1\n", n, {},
                     sampling);
        const RunDescription run = description(c, 300.0);
        const std::string whole = resultTableText(run, rowsOf(c, run, {0, n, 1}));
        EXPECT_EQ(resultTableText(run, rowsOf(c, run, {0, n, 3})), whole);

        std::vector<ResultTable> shards;
        for (int k : {3, 1, 4, 2}) { // in any order
            RunDescription part = run;
            part.shard = Shard{k, 4};
            const CampaignBlock block = shardBlock(n, *part.shard);
            shards.push_back(readResultTable(resultTableText(part, rowsOf(c, part, block))));
        }
        const ResultTable merged = mergeResultTables(shards);
        EXPECT_EQ(resultTableText(merged.run, merged.rows), whole);
        EXPECT_EQ(summaryText(summarise(merged)), summaryText(summarise(readResultTable(whole))));
        EXPECT_EQ(summaryJson(summarise(merged)), summaryJson(summarise(readResultTable(whole))));
    }
}

TEST(Campaign, MergeRefusesMissingRepeatedAndForeignShards) {
    const std::size_t n = 12;
    const Campaign c = campaign(kSandOverClay, "2, cu, lognormal, 0.3\n", n);
    const RunDescription run = description(c);
    const auto shard = [&](int k, int of, std::uint64_t seed = 1) {
        RunDescription part = run;
        part.shard = Shard{k, of};
        part.seed = seed;
        return readResultTable(resultTableText(part, rowsOf(c, part, shardBlock(n, *part.shard))));
    };
    const auto refusal = [](std::vector<ResultTable> shards) {
        try {
            mergeResultTables(std::move(shards));
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("merged");
    };
    EXPECT_EQ(refusal({shard(1, 3), shard(3, 3)}), "realisation 4 is in no table");
    EXPECT_EQ(refusal({shard(1, 3), shard(2, 3)}), "realisation 8 is in no table");
    EXPECT_EQ(refusal({shard(1, 3), shard(2, 3), shard(2, 3), shard(3, 3)}), "realisation 4 is in two tables");
    EXPECT_NE(refusal({shard(1, 2), shard(2, 2, 9)}).find("different runs"), std::string::npos);
    EXPECT_THROW(readResultTable("index,QU\n"), std::runtime_error);
}

} // namespace
} // namespace qarvo::reliability
