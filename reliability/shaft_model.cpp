/*
 * Evaluates one realisation of a shaft. The model keeps a copy of the project reduced to its first
 * case, along with the value the project gives each variable. evaluate copies that project,
 * applies each variable's factor, interprets and analyses the copy on one thread, and turns the
 * first case's summary into an Outcome. An analysis exception, an empty case list or a case
 * without a length each end evaluate early, with only the code set. shownValues multiplies the
 * stored values by the factors, so the factors must be in the same order as the variables.
 */
#include "shaft_model.h"

#include "api/analysis.h"
#include "api/case_summary.h"
#include "input/interpret_project.h"
#include "output/result_code.h"
#include "settlement/curve_kind.h"

#include <exception>

namespace qarvo::reliability {

namespace {

// The project reduced to its first case.
input::ProjectInput firstCaseOnly(input::ProjectInput project) {
    project.control.IPENT = 0;
    project.control.IChart = 0;
    project.control.PrintTZCurves = 0;
    project.shaft.DIALIM = project.shaft.DSTART;
    return project;
}

// Gives none when no settlement analysis ran. The trend pass is preferred and converted to output
// units first; otherwise the rock tip's rows are used as they stand.
std::optional<double> movementAt(const api::CaseAnalysis& analysis, input::UnitSystem units, double load) {
    if (!analysis.settlement)
        return std::nullopt;
    for (const settlement::LoadSettlementPass& pass : analysis.settlement->passes)
        if (pass.kind == settlement::CurveKind::Trend)
            return api::movementAtLoad(settlement::inOutputUnits(pass.rows, units), load);
    if (analysis.settlement->rockTip)
        return api::movementAtLoad(analysis.settlement->rockTip->rows, load);
    return std::nullopt;
}

} // namespace

ShaftModel::ShaftModel(input::ProjectInput project, std::vector<Variable> variables, ModelOptions options)
    : project_(firstCaseOnly(std::move(project))), variables_(std::move(variables)), options_(options) {
    for (const Variable& v : variables_)
        meanValues_.push_back(shownValue(v, project_));
}

std::vector<double> ShaftModel::shownValues(const std::vector<double>& factors) const {
    std::vector<double> values;
    for (std::size_t v = 0; v < variables_.size(); ++v)
        values.push_back(meanValues_[v] * factors[v]);
    return values;
}

Outcome ShaftModel::evaluate(const std::vector<double>& factors) const {
    input::ProjectInput realised = project_;
    for (std::size_t v = 0; v < variables_.size(); ++v)
        applyFactor(variables_[v], factors[v], realised);
    const input::Interpretation interpretation = input::interpretProject(realised);
    const input::Project& project = interpretation.project;
    api::AnalysisOptions analysisOptions;
    analysisOptions.settlement = options_.settlement;
    // Each realisation's analysis runs on a single thread; concurrency comes from evaluating
    // several realisations at once.
    analysisOptions.threads = 1;
    Outcome outcome;
    api::RunResults results;
    try {
        results = api::analyse(project, analysisOptions);
    } catch (const std::exception&) {
        // A failure inside one realisation is that realisation's result,
        // not the end of the campaign.
        outcome.code = static_cast<int>(output::ResultCode::InternalError);
        return outcome;
    }
    outcome.code = static_cast<int>(results.code);
    if (results.cases.empty())
        return outcome;
    const api::CaseAnalysis& first = results.cases.front();
    const api::CaseSummary summary = api::summariseCase(first, project);
    // Once a case exists, its own code replaces the run's code.
    outcome.code = static_cast<int>(first.code);
    if (!summary.lengthFound)
        return outcome;
    outcome.QU = summary.QU;
    outcome.designCapacity = summary.designCapacity;
    if (summary.designLoadAsked)
        outcome.length = summary.length;
    // The load is the model's load when one is given, otherwise the summary's settlement load.
    if (options_.settlement)
        outcome.movement = movementAt(first, project.units, options_.load.value_or(summary.settlementLoad));
    return outcome;
}

} // namespace qarvo::reliability
