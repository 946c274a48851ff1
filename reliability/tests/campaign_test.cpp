// Campaigns end to end through the in-process analysis: the statistics of a
// case with a known answer, zero COV against the deterministic run, results
// independent of the thread count, shards merged exactly, and the result
// table read back to the same summary.
#include "campaign_plan.h"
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

// Binds the variable table to the project and records a test failure if the binding reports any
// fault.
ShaftModel shaftModel(const std::string& projectPath, const std::string& table, ModelOptions options = {}) {
    const input::ProjectInput project = *readProjectInput(fileText(projectPath)).project;
    const VariableBinding binding = bindVariables(readVariableTable(table).rows, project);
    EXPECT_TRUE(binding.faults.empty());
    return ShaftModel(project, binding.variables, options);
}

CampaignSettings settings(std::size_t n, Sampling sampling = Sampling::MonteCarlo, int threads = 1) {
    return {"test.kv8d", n, 1, sampling, std::nullopt, threads};
}

std::string tableText(const ResultTable& table) {
    return resultTableText(table.run, table.rows);
}

const std::string kClay = QARVO_RELIABILITY_FIXTURES "/clay-alpha-nc-given.kv8d";
const std::string kSandOverClay = QARVO_EXAMPLES_DIR "/sand-over-clay.kv8d";

TEST(Campaign, LognormalStrengthGivesTheLognormalMeanCovAndProbabilityOfFailure) {
    const ShaftModel unloaded = shaftModel(kClay, "1, cu, lognormal, 0.30\n");
    const double deterministic = *unloaded.evaluate({1.0}).QU;
    // With alpha and Nc given, QU is proportional to cu.
    ASSERT_NEAR(*unloaded.evaluate({2.0}).QU / deterministic, 2.0, 1e-9);
    const double load = 0.7 * deterministic;
    const ShaftModel model = shaftModel(kClay, "1, cu, lognormal, 0.30\n", {false, load});
    const ReliabilitySummary s = summarise(*runCampaign(model, settings(20000, Sampling::MonteCarlo, 0)));

    // For a COV of 0.3, sigma² = ln(1 + 0.09) ≈ 0.0862, and mu is chosen so that the lognormal
    // mean equals the deterministic QU.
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
    const ShaftModel model = shaftModel(
        kSandOverClay, "*, unit weight, normal, 0\n2, cu, lognormal, 0\n1, N, uniform, 0\n, Ec, normal, 0\n", {true, std::nullopt});
    const api::ProjectRead read = api::readProjectFile(kSandOverClay);
    const api::CaseSummary expected = api::summariseCases(api::analyse(*read.project), *read.project).front();
    const ResultTable table = *runCampaign(model, settings(20, Sampling::MonteCarlo, 2));
    for (const ResultRow& row : table.rows) {
        EXPECT_EQ(*row.outcome.QU, expected.QU);
        EXPECT_EQ(*row.outcome.designCapacity, expected.designCapacity);
        EXPECT_EQ(row.outcome.movement, expected.settlements.front().movement); // the trend curve at the design capacity
    }
    const ReliabilitySummary s = summarise(table);
    // With all values equal, the deviation-based sums give an sd of exactly 0 and a 5 % value
    // equal to QU.
    EXPECT_EQ(s.outputs[0].sd, 0.0);
    EXPECT_EQ(s.outputs[0].p05, expected.QU);
    EXPECT_EQ(*table.run.projectQU, expected.QU);
}

TEST(Campaign, TheTableIsTheSameOnAnyNumberOfThreadsAndFromMergedShards) {
    for (Sampling sampling : {Sampling::MonteCarlo, Sampling::LatinHypercube}) {
        const ShaftModel model = shaftModel(
            kSandOverClay, "*, unit weight, normal, 0.05\n2, cu, lognormal, 0.3\n1, phi, normal, 0.1\n", {false, 300.0});
        // 103 realisations in 4 shards give blocks of 25, 26, 26 and 26, so the shards are
        // unequal.
        const std::string whole = tableText(*runCampaign(model, settings(103, sampling, 1)));
        EXPECT_EQ(tableText(*runCampaign(model, settings(103, sampling, 3))), whole);

        std::vector<ResultTable> shards;
        // The shards are run out of order so that the merge's sort by index is needed.
        for (int k : {3, 1, 4, 2}) { // in any order
            CampaignSettings part = settings(103, sampling, 2);
            part.shard = Shard{k, 4};
            // Each shard goes through its text and back, so the merge works on parsed tables just
            // as it would with files.
            shards.push_back(readResultTable(tableText(*runCampaign(model, part))));
        }
        const ResultTable merged = mergeResultTables(shards);
        EXPECT_EQ(resultTableText(merged.run, merged.rows), whole);
        EXPECT_EQ(summaryText(summarise(merged)), summaryText(summarise(readResultTable(whole))));
        EXPECT_EQ(summaryJson(summarise(merged)), summaryJson(summarise(readResultTable(whole))));
    }
}

TEST(Campaign, MergeRefusesMissingRepeatedAndForeignShards) {
    const ShaftModel model = shaftModel(kSandOverClay, "2, cu, lognormal, 0.3\n");
    const auto shard = [&](int k, int of, std::uint64_t seed = 1) {
        CampaignSettings part = settings(12);
        part.shard = Shard{k, of};
        part.seed = seed;
        return readResultTable(tableText(*runCampaign(model, part)));
    };
    const auto refusal = [](std::vector<ResultTable> shards) {
        try {
            mergeResultTables(std::move(shards));
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("merged");
    };
    // 12 realisations in thirds cover 0 to 3, 4 to 7 and 8 to 11; without the middle third,
    // position 4 holds 8.
    EXPECT_EQ(refusal({shard(1, 3), shard(3, 3)}), "realisation 4 is in no table");
    EXPECT_EQ(refusal({shard(1, 3), shard(2, 3)}), "realisation 8 is in no table");
    // A repeated second shard leaves index 4 at positions 4 and 5, so position 5 reports 4 as a
    // repeat.
    EXPECT_EQ(refusal({shard(1, 3), shard(2, 3), shard(2, 3), shard(3, 3)}), "realisation 4 is in two tables");
    // Different seeds change the seed line of the description, so the runs differ.
    EXPECT_NE(refusal({shard(1, 2), shard(2, 2, 9)}).find("different runs"), std::string::npos);
    EXPECT_THROW(readResultTable("index,QU\n"), std::runtime_error);
}

} // namespace
} // namespace qarvo::reliability
