// The summary table of a batch of runs (qarvo run --summary FILE.csv): one
// row per shaft case of each project run, in the order the projects were
// named, with the run's result code and the case's shaft and capacities in
// the project's units, read through the in-process analysis (capacity
// only). A project that was not run, or could not be read, has one row
// with its code (empty when the engine did not run) and no values.
#pragma once

#include "batch_runs.h"

#include <QString>

#include <optional>
#include <vector>

// The reason the file could not be written, or none.
std::optional<QString> WriteRunSummary(const QString& path, const std::vector<TBatchRun>& runs);
