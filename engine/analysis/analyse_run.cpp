#include "analysis/analyse_run.h"

#include "analysis/parallel_cases.h"
#include "input/input_messages.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <cstddef>
#include <future>

namespace qarvo::analysis {

namespace {

// Cases computed together before they are combined: enough to keep the
// threads busy, few enough that a run of many cases holds little memory.
constexpr std::size_t kCasesPerBatch = 32;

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
        : project_(project), options_(options), threads_(threadCount(options.threads)) {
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
        // With more than one thread the next batch is computed while the
        // cases of this one are combined and handed on.
        const std::launch policy = threads_ > 1 ? std::launch::async : std::launch::deferred;
        const auto launch = [this, policy](std::size_t start) {
            return std::async(policy, [this, start] {
                return batch(start, std::min(start + kCasesPerBatch, cases_.size()));
            });
        };
        std::future<std::vector<CaseAnalysis>> next;
        if (!cases_.empty())
            next = launch(0);
        for (std::size_t start = 0; next.valid(); start += kCasesPerBatch) {
            std::vector<CaseAnalysis> current = next.get();
            const auto ending = caseThatEndsTheRun(current);
            if (ending != current.end())
                current.erase(ending + 1, current.end());
            else if (start + kCasesPerBatch < cases_.size())
                next = launch(start + kCasesPerBatch);
            keepLastSoilTipCase(current);
            for (CaseAnalysis& c : current) {
                combine(c);
                results.code = c.code;
                consumer.caseAnalysed(std::move(c));
            }
        }
        finish(results);
        return results;
    }

private:
    // The cases [start, end): their capacities, the state carried through
    // them in case order, then what follows each; up to the first case
    // that ends the run.
    std::vector<CaseAnalysis> batch(std::size_t start, std::size_t end) {
        std::vector<capacity::CaseCapacity> capacities(end - start);
        forEachIndex(capacities.size(), threads_, [&](std::size_t i) {
            capacities[i] = capacity::caseCapacity(project_, cases_[start + i], static_cast<int>(start + i) + 1);
        });
        std::size_t count = 0;
        while (count < capacities.size()) {
            capacity::CaseCapacity& c = capacities[count++];
            carrySideAboveWeakRock(c);
            if (!c.lengthFound)
                break;
        }
        std::vector<CaseAnalysis> analysed(count);
        forEachIndex(count, threads_, [&](std::size_t i) {
            analysed[i] = caseAnalysis(cases_[start + i], std::move(capacities[i]));
        });
        return analysed;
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
            const settlement::LoadSettlementSettings all =
                settlement::passSettings(*lastSoilTipCase_, project_, lastPassKind_, true);
            results.workingPass =
                WorkingPass{settlement::runLoadSettlementPass(*lastSoilTipCase_, all), lastSoilTipCase_->lengthIndex == 1};
        }
    }

    const input::Project& project_;
    const AnalysisOptions& options_;
    const int threads_;
    // Read or changed by the batches, one batch after the other, on the
    // thread that computes them.
    std::vector<capacity::ShaftCase> cases_;
    std::optional<std::vector<double>> chartSettlements_;
    double sideAboveWeakRock_tons_ = 0.0;
    // Changed by the combination of the cases, on the calling thread.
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
