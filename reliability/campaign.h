// Realisations of a campaign computed on several threads, each realisation
// from its own factors, collected in index order; and the one-at-a-time
// sensitivity of QU to each variable, which the tornado chart shows.
#pragma once

#include "sampler.h"
#include "shaft_model.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qarvo::reliability {

struct Realisation {
    std::size_t index = 0;
    std::vector<double> values; // of the variables, as shown
    Outcome outcome;
};

struct CampaignBlock {
    std::size_t first = 0; // index of the first realisation
    std::size_t count = 0;
    int threads = 0; // 0: the machine's cores
};

// Told how many realisations are done, every tenth of a second or so, on
// the calling thread.
using ProgressReport = std::function<void(std::size_t done)>;

// The realisations of `block` in index order; stops early, with those done
// so far, when `cancel` becomes true.
std::vector<Realisation> runRealisations(const ShaftModel& model, const Sampler& sampler, const CampaignBlock& block,
                                         const std::atomic<bool>* cancel = nullptr,
                                         const ProgressReport& progress = {});

// QU with one variable at the 10 % and 90 % values of its distribution and
// every other at the project's value.
struct SensitivityBar {
    std::string variable;
    double lowValue = 0.0;
    double highValue = 0.0;
    std::optional<double> lowQU;
    std::optional<double> highQU;

    // |QU at 90 % - QU at 10 %|; 0 when either is missing.
    double effect() const;
};

// One bar per variable, largest effect first (ties in the table's order).
std::vector<SensitivityBar> sensitivity(const ShaftModel& model);

} // namespace qarvo::reliability
