/*
 * Computes a block of realisations on worker threads that each take the next index from a shared
 * atomic counter, while the calling thread reports progress until all are done or cancel is seen.
 * Each realisation writes only its own slot and flag, and the result keeps index order and drops
 * slots that were never filled. The sensitivity bars evaluate the model with one variable moved to
 * its 10 % or 90 % quantile and every other factor at 1.
 */
#include "campaign.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace qarvo::reliability {

namespace {

// Never more threads than realisations, and at least one: asking 0 on 8 cores for 3 realisations
// gives 3 threads, and 0 realisations gives 1.
int threadCount(int asked, std::size_t work) {
    const int cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads = asked > 0 ? asked : cores;
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), std::max<std::size_t>(work, 1)));
}

} // namespace

std::vector<Realisation> runRealisations(const ShaftModel& model, const Sampler& sampler, const CampaignBlock& block,
                                         const std::atomic<bool>* cancel, const ProgressReport& progress) {
    std::vector<Realisation> realisations(block.count);
    std::vector<char> computed(block.count, 0);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const auto work = [&] {
        // next++ gives each index to exactly one worker; a worker stops once the counter passes
        // block.count or when cancel is set.
        for (std::size_t k = next++; k < block.count; k = next++) {
            if (cancel && cancel->load())
                return;
            Realisation& r = realisations[k];
            r.index = block.first + k;
            const std::vector<double> factors = sampler.factors(r.index);
            r.values = model.shownValues(factors);
            r.outcome = model.evaluate(factors);
            // The flag is set only after the slot is filled, so the collection below leaves out
            // slots skipped by a cancel.
            computed[k] = 1;
            ++done;
        }
    };
    std::vector<std::jthread> workers;
    for (int t = 0; t < threadCount(block.threads, block.count); ++t)
        workers.emplace_back(work);
    // Without a progress callback the caller goes straight to joining.
    while (progress && done.load() < block.count && !(cancel && cancel->load())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        progress(done.load());
    }
    // The join must come before computed and realisations are read; the final report then gives
    // the exact count.
    workers.clear(); // joins
    if (progress)
        progress(done.load());
    std::vector<Realisation> finished;
    for (std::size_t k = 0; k < block.count; ++k)
        if (computed[k])
            finished.push_back(std::move(realisations[k]));
    return finished;
}

double SensitivityBar::effect() const {
    return lowQU && highQU ? std::fabs(*highQU - *lowQU) : 0.0;
}

std::vector<SensitivityBar> sensitivity(const ShaftModel& model) {
    std::vector<SensitivityBar> bars;
    const std::size_t count = model.variables().size();
    for (std::size_t v = 0; v < count; ++v) {
        std::vector<double> factors(count, 1.0);
        SensitivityBar bar;
        bar.variable = model.variables()[v].name;
        // quantile works on the truncated distribution, so the low and high values stay within the
        // variable's bounds.
        factors[v] = model.variables()[v].factor.quantile(0.1);
        bar.lowValue = model.shownValues(factors)[v];
        bar.lowQU = model.evaluate(factors).QU;
        factors[v] = model.variables()[v].factor.quantile(0.9);
        bar.highValue = model.shownValues(factors)[v];
        bar.highQU = model.evaluate(factors).QU;
        bars.push_back(bar);
    }
    // stable_sort keeps the table's order among bars of equal effect.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const SensitivityBar& a, const SensitivityBar& b) { return a.effect() > b.effect(); });
    return bars;
}

} // namespace qarvo::reliability
