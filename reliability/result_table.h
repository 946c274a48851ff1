// The result table of a campaign (OUT.csv) and of each shard of it: lines
// starting with # that describe the run (project, units, realisations,
// seed, sampling, load, shard, the sensitivity bars), a heading row, then
// one row per realisation in index order. Numbers are written in the
// shortest form that reads back to the same value, so that the summary of
// the table read back is the summary of the run, to the last digit, and
// shards merged are byte for byte the table of the whole run.
#pragma once

#include "campaign.h"
#include "sampler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::reliability {

struct Shard {
    int number = 1; // 1 .. of
    int of = 1;
};

// The realisations of shard k of N: block k of N nearly equal blocks.
CampaignBlock shardBlock(std::size_t realisations, const Shard& shard);

struct RunDescription {
    std::string project; // the project file's name
    bool si = false;
    std::size_t realisations = 0;
    std::uint64_t seed = 0;
    Sampling sampling = Sampling::MonteCarlo;
    std::optional<double> load;
    bool lengthColumn = false;   // the project asks for the length carrying its design load
    bool movementColumn = false; // the top movement at the load was asked for
    std::vector<std::string> variables;
    std::optional<double> projectQU; // QU with every variable at the project's value
    std::vector<SensitivityBar> sensitivity;
    std::optional<Shard> shard;
};

// One row as written, with the values it holds.
struct ResultRow {
    std::size_t index = 0;
    Outcome outcome;
    std::string text; // the row's line, without its line end
};

ResultRow resultRow(const Realisation& realisation, const RunDescription& run);

// The whole table; rows in the order given.
std::string resultTableText(const RunDescription& run, const std::vector<ResultRow>& rows);

struct ResultTable {
    RunDescription run;
    std::vector<ResultRow> rows;
};

// Reads a table back; throws std::runtime_error "line L: ..." at a fault.
ResultTable readResultTable(std::string_view text);

// The tables of a campaign's shards as one table of the whole campaign:
// the same run (apart from the shard), every realisation exactly once.
// Throws std::runtime_error naming the fault.
ResultTable mergeResultTables(std::vector<ResultTable> shards);

// A number as the tables write it: the shortest text that reads back exactly.
std::string exactNumber(double value);

} // namespace qarvo::reliability
