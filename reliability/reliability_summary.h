// The summary of a campaign from its result table: the statistics of every
// output, the probability of failure and reliability index at the load, and
// the sensitivity bars; as the text of OUT.txt and as JSON, in the
// project's units.
#pragma once

#include "result_table.h"
#include "statistics.h"

#include <optional>
#include <string>
#include <vector>

namespace qarvo::reliability {

struct ReliabilitySummary {
    RunDescription run;
    std::size_t realisations = 0; // rows of the table
    std::vector<OutputStatistics> outputs;
    std::optional<FailureEstimate> failure;
};

ReliabilitySummary summarise(const ResultTable& table);

std::string summaryText(const ReliabilitySummary& summary);
std::string summaryJson(const ReliabilitySummary& summary);

} // namespace qarvo::reliability
