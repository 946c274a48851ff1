/*
 * Reads the project, then its variable table, and binds the two into a ShaftModel, stopping at the
 * first stage that fails. It then builds the sampler and the run description from that model and
 * runs the whole campaign, or one shard of it, into a result table.
 */
#include "campaign_plan.h"

#include "project_reading.h"
#include "variables.h"

namespace qarvo::reliability {

ModelSetup setUpModel(const std::string& projectText, const std::string& tableText, const ModelOptions& options) {
    ModelSetup setup;
    const ProjectInputRead project = readProjectInput(projectText);
    // On a project error the table is not read, so tableFaults stays empty.
    if (!project.project) {
        setup.projectError = project.error;
        return setup;
    }
    const VariableTableRead table = readVariableTable(tableText);
    // Reading faults return before binding is tried, so one call never reports both kinds.
    if (!table.faults.empty()) {
        setup.tableFaults = table.faults;
        return setup;
    }
    VariableBinding binding = bindVariables(table.rows, *project.project);
    if (!binding.faults.empty()) {
        setup.tableFaults = std::move(binding.faults);
        return setup;
    }
    setup.model.emplace(*project.project, std::move(binding.variables), options);
    return setup;
}

Sampler makeSampler(const ShaftModel& model, const CampaignSettings& settings) {
    // The distributions follow the model's variable order, so the sampler's factor k belongs to
    // variable k.
    std::vector<FactorDistribution> distributions;
    for (const Variable& v : model.variables())
        distributions.push_back(v.factor);
    return Sampler(std::move(distributions), settings.realisations, settings.seed, settings.sampling);
}

RunDescription describeRun(const ShaftModel& model, const CampaignSettings& settings) {
    RunDescription run;
    run.project = settings.project;
    run.si = model.isSI();
    run.realisations = settings.realisations;
    run.seed = settings.seed;
    run.sampling = settings.sampling;
    run.load = model.options().load;
    run.lengthColumn = model.asksLength();
    run.movementColumn = model.options().settlement;
    for (const Variable& v : model.variables())
        run.variables.push_back(v.name);
    // A factor of 1 for every variable gives each its project value, so this is the project's own
    // QU.
    run.projectQU = model.evaluate(std::vector<double>(model.variables().size(), 1.0)).QU;
    run.sensitivity = sensitivity(model);
    run.shard = settings.shard;
    return run;
}

std::optional<ResultTable> runCampaign(const ShaftModel& model, const CampaignSettings& settings,
                                       const std::atomic<bool>* cancel, const ProgressReport& progress) {
    ResultTable table{describeRun(model, settings), {}};
    // A shard's block comes from shardBlock; without a shard the block covers indices 0 to
    // realisations - 1.
    CampaignBlock block = settings.shard ? shardBlock(settings.realisations, *settings.shard)
                                         : CampaignBlock{0, settings.realisations, 0};
    // The settings' thread count applies in either case, replacing whatever the block held.
    block.threads = settings.threads;
    const std::vector<Realisation> realisations = runRealisations(model, makeSampler(model, settings), block, cancel, progress);
    // Fewer realisations than asked means cancel stopped the run, and a partial table is not
    // returned.
    if (realisations.size() != block.count)
        return std::nullopt;
    for (const Realisation& realisation : realisations)
        table.rows.push_back(resultRow(realisation, table.run));
    return table;
}

} // namespace qarvo::reliability
