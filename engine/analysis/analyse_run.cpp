#include "analysis/analyse_run.h"

#include "analysis/parallel_cases.h"
#include "input/input_messages.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>

namespace qarvo::analysis {

namespace {

// Cases computed together before they are combined: a few for each
// thread, so that a slow case holds the others up little, and no more,
// because the cases of the batch being handed on and of the next one are
// held in memory at once (kMaxThreads cases of the heaviest project take
// about 9 MB). On one thread each case is handed on as soon as it is done.
std::size_t casesPerBatch(int threads) {
    constexpr std::size_t kCasesPerThread = 4;
    constexpr auto kMostCases = static_cast<std::size_t>(kMaxThreads);
    return threads > 1 ? std::min(kCasesPerThread * static_cast<std::size_t>(threads), kMostCases) : 1;
}

// The warning of a proposed depth below the profile, in the run notes and the report.
output::RunMessage proposedDepthMessage() {
    std::vector<std::string> lines;
    for (const std::string& line : input::proposedDepthWarningLines())
        lines.push_back(line.empty() ? line : "     " + line);
    output::RunMessage m = output::messageOfLines(output::MessageKind::Notice, std::move(lines));
    m.toReport = true;
    return m;
}

std::vector<output::RunMessage> concatenated(std::vector<output::RunMessage> first,
                                             const std::vector<output::RunMessage>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class RunAnalysis {
public:
    RunAnalysis(const input::Project& project, const AnalysisOptions& options)
        : project_(project),
          options_(options),
          threads_(threadCount(options.threads)),
          batchSize_(casesPerBatch(threads_)) {
        settlement::requireResistanceFactorsInRange(options.trendFactors, "trend pass");
        if (options.settlement && project.control.IChart >= 1) {
            charts_.emplace(project.chart.PDSETT_inOrM);
            chartSettlements_ = charts_->settlements();
        }
    }

    RunResults run(RunConsumer& consumer) {
        RunResults results;
        if (input::proposedDepthBelowProfile(project_))
            results.messages.push_back(proposedDepthMessage());
        cases_ = capacity::shaftCases(project_, results.messages);
        consumer.runStarted(results.messages);
        const std::size_t busiest = std::min(cases_.size(), batchSize_);
        CaseWorkers workers(static_cast<int>(std::min(static_cast<std::size_t>(threads_), busiest)));
        std::optional<std::vector<CaseAnalysis>> ready = nextBatch(workers);
        while (ready) {
            // This thread combines the batch and hands it on while the
            // helpers compute the next one, then helps them; so the run
            // keeps as many threads busy as it has, and no more.
            std::vector<CaseAnalysis> handing = std::move(*ready);
            ready = nextBatch(workers, [&] {
                handOn(handing, results, consumer);
                std::vector<CaseAnalysis>().swap(handing);
            });
        }
        finish(results);
        return results;
    }

private:
    // The batch after the last one, up to the case that ends the run; none
    // after that case or the last case. The capacities of the batch after it
    // are computed with it, after its own cases, so that their short pieces
    // of work fill the end of the long ones. `alongside` is called once on
    // this thread, while the workers compute, or before none is returned.
    std::optional<std::vector<CaseAnalysis>> nextBatch(CaseWorkers& workers,
                                                       const std::function<void()>& alongside = {}) {
        if (runEnded_ || nextCase_ >= cases_.size()) {
            if (alongside)
                alongside();
            return std::nullopt;
        }
        const std::size_t start = nextCase_;
        nextCase_ = std::min(start + batchSize_, cases_.size());
        std::vector<capacity::CaseCapacity> settling =
            start == 0 ? capacities(start, nextCase_, workers) : std::move(capacities_);
        const std::size_t count = carried(settling);
        // A case whose length was not found ends the run: no batch follows.
        const std::size_t followingEnd =
            count == settling.size() ? std::min(nextCase_ + batchSize_, cases_.size()) : nextCase_;
        std::vector<CaseAnalysis> cases(count);
        const auto settle = [&](std::size_t i) {
            cases[i] = caseAnalysis(cases_[start + i], std::move(settling[i]));
        };
        capacities_ = capacities(nextCase_, followingEnd, workers, count, settle, alongside);
        const auto ending = caseThatEndsTheRun(cases);
        runEnded_ = ending != cases.end();
        if (runEnded_)
            cases.erase(ending + 1, cases.end());
        return cases;
    }

    void handOn(std::vector<CaseAnalysis>& cases, RunResults& results, RunConsumer& consumer) {
        keepLastSoilTipCase(cases);
        for (CaseAnalysis& c : cases) {
            combine(c);
            results.code = c.code;
            consumer.caseAnalysed(std::move(c));
        }
    }

    // The capacities of the cases [start, end), computed by the workers
    // after `before` pieces of other work.
    std::vector<capacity::CaseCapacity> capacities(std::size_t start, std::size_t end, CaseWorkers& workers,
                                                   std::size_t before = 0,
                                                   const std::function<void(std::size_t)>& other = {},
                                                   const std::function<void()>& alongside = {}) {
        std::vector<capacity::CaseCapacity> out(end - start);
        workers.forEachIndex(
            before + out.size(),
            [&](std::size_t i) {
                if (i < before)
                    return other(i);
                const std::size_t n = start + i - before;
                out[n - start] = capacity::caseCapacity(project_, cases_[n], static_cast<int>(n) + 1);
            },
            alongside);
        return out;
    }

    // The state carried through the capacities in case order, up to the
    // first case whose length was not found; their count.
    std::size_t carried(std::vector<capacity::CaseCapacity>& capacities) {
        std::size_t count = 0;
        while (count < capacities.size()) {
            capacity::CaseCapacity& c = capacities[count++];
            carrySideAboveWeakRock(c);
            if (!c.lengthFound)
                break;
        }
        return count;
    }

    // The side resistance above the weak rock is the first one the run met;
    // until then each case has its own.
    void carrySideAboveWeakRock(capacity::CaseCapacity& c) {
        if (sideAboveWeakRock_tons_ < capacity::kSideAboveWeakRockMet_tons)
            sideAboveWeakRock_tons_ = c.sideAtFirstWeakRock_tons;
        c.result.sideAboveWeakRock_tons = sideAboveWeakRock_tons_;
    }

    CaseAnalysis caseAnalysis(const capacity::ShaftCase& shaftCase, capacity::CaseCapacity&& capacity) const {
        CaseAnalysis c;
        c.shaftCase = shaftCase;
        c.lengthFound = capacity.lengthFound;
        c.capacity = std::move(capacity.result);
        c.messages = std::move(capacity.messages);
        if (!c.lengthFound) {
            c.code = output::ResultCode::NeedAnotherSoilLayer;
            return c;
        }
        if (!options_.settlement)
            return c;
        settlement::SettlementPlan plan;
        plan.keepSolutions = shaftCase.diameterIndex == 1 && shaftCase.lengthIndex == 1;
        plan.chartSettlements = chartSettlements_;
        plan.trendFactors = options_.trendFactors;
        c.settlement = settlement::caseSettlement(c.capacity, project_, plan);
        c.messages = concatenated(std::move(c.messages), c.settlement->messages);
        c.code = c.settlement->code;
        return c;
    }

    // The first case that did not end normally, after which the run stops.
    static std::vector<CaseAnalysis>::iterator caseThatEndsTheRun(std::vector<CaseAnalysis>& cases) {
        return std::find_if(cases.begin(), cases.end(),
                            [](const CaseAnalysis& c) { return c.code != output::ResultCode::Normal; });
    }

    // The working listing's pass is of the run's last case tipped in soil;
    // of a batch only its last such case is kept.
    void keepLastSoilTipCase(const std::vector<CaseAnalysis>& cases) {
        const auto last = std::find_if(cases.rbegin(), cases.rend(), [](const CaseAnalysis& c) {
            return c.settlement && !c.settlement->passes.empty();
        });
        if (last == cases.rend())
            return;
        lastSoilTipCase_ = last->capacity;
        lastPassKind_ = last->settlement->passes.back().kind;
    }

    // What the run keeps of a case once the cases before it are combined.
    void combine(const CaseAnalysis& c) {
        rank(c.capacity);
        if (!c.settlement || !charts_)
            return;
        charts_->recordShaft(c.capacity.diameterIndex, settlement::inches(c.capacity.shaft.stemDiameter_ft),
                             c.capacity.lengthIndex, settlement::inches(c.capacity.length_ft));
        if (c.settlement->chartPass)
            settlement::recordChartLoads(*c.settlement->chartPass, *charts_);
    }

    void rank(const capacity::CaseResult& result) {
        if (result.table.empty())
            return;
        const capacity::CapacityAtDepth& last = result.table.back();
        if (last.QUPerVolume <= (best_ ? best_->QUPerVolume : 0.0))
            return;
        best_ = MostEfficientShaft{result.shaft.stemDiameter_ft,
                                   result.shaft.baseDiameter_ft,
                                   result.length_ft,
                                   last.volume_cuyd,
                                   last.QU_tons,
                                   last.QUPerVolume};
    }

    void finish(RunResults& results) {
        if (results.code == output::ResultCode::Normal) {
            results.mostEfficientShaft = best_;
            results.designCharts = std::move(charts_);
        }
        if (options_.workingPass && lastSoilTipCase_) {
            const settlement::LoadSettlementSettings all = settlement::passSettings(
                *lastSoilTipCase_, project_, lastPassKind_, true, options_.trendFactors);
            results.workingPass =
                WorkingPass{settlement::runLoadSettlementPass(*lastSoilTipCase_, all), lastSoilTipCase_->lengthIndex == 1};
        }
    }

    const input::Project& project_;
    const AnalysisOptions& options_;
    const int threads_;
    const std::size_t batchSize_;
    // Read or changed between the batches' pieces of work, on the calling
    // thread; the pieces themselves read only the project and the options.
    std::vector<capacity::ShaftCase> cases_;
    std::size_t nextCase_ = 0;
    bool runEnded_ = false;
    std::vector<capacity::CaseCapacity> capacities_;  // of the batch after the last one
    std::optional<std::vector<double>> chartSettlements_;
    double sideAboveWeakRock_tons_ = 0.0;
    // Changed by the combination of the cases, on the calling thread, while
    // the helpers compute the next batch.
    std::optional<MostEfficientShaft> best_;
    std::optional<settlement::DesignChartTable> charts_;
    std::optional<capacity::CaseResult> lastSoilTipCase_;
    settlement::CurveKind lastPassKind_ = settlement::CurveKind::Trend;
};

} // namespace

RunResults analyseRun(const input::Project& project, const AnalysisOptions& options) {
    struct Keep final : RunConsumer {
        std::vector<CaseAnalysis> cases;
        void runStarted(const std::vector<output::RunMessage>&) override {}
        void caseAnalysed(CaseAnalysis&& c) override { cases.push_back(std::move(c)); }
    } keep;
    RunResults results = RunAnalysis(project, options).run(keep);
    results.cases = std::move(keep.cases);
    return results;
}

RunResults analyseRun(const input::Project& project, const AnalysisOptions& options, RunConsumer& consumer) {
    return RunAnalysis(project, options).run(consumer);
}

} // namespace qarvo::analysis
