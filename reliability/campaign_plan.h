// A whole campaign, or one shard of it, from a project bound to its
// variables: the sampler, the description of the run (with the project's
// own QU and the sensitivity bars) and the result table of its realisations.
#pragma once

#include "campaign.h"
#include "result_table.h"
#include "sampler.h"
#include "shaft_model.h"
#include "variable_table.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qarvo::reliability {

// The most realisations of one campaign: its table is held in memory (about
// 200 bytes a realisation); a cluster campaign of more is several
// campaigns of their own seeds.
inline constexpr std::size_t kMostRealisations = 1'000'000;

struct CampaignSettings {
    std::string project; // the project file's name, for the tables
    std::size_t realisations = 10000;
    std::uint64_t seed = 1;
    Sampling sampling = Sampling::MonteCarlo;
    std::optional<Shard> shard; // none: every realisation
    int threads = 0;            // 0: the machine's cores
};

// A project's data file and its variable table read and bound together:
// the model, or what stopped it (the project's error, or the table's faults
// in line order, those of reading before those of binding).
struct ModelSetup {
    std::optional<ShaftModel> model;
    std::string projectError;
    std::vector<TableFault> tableFaults;
};

ModelSetup setUpModel(const std::string& projectText, const std::string& tableText, const ModelOptions& options);

Sampler makeSampler(const ShaftModel& model, const CampaignSettings& settings);
RunDescription describeRun(const ShaftModel& model, const CampaignSettings& settings);

// The table of the realisations of the campaign (of its shard); none when
// `cancel` stopped it.
std::optional<ResultTable> runCampaign(const ShaftModel& model, const CampaignSettings& settings,
                                       const std::atomic<bool>* cancel = nullptr,
                                       const ProgressReport& progress = {});

} // namespace qarvo::reliability
