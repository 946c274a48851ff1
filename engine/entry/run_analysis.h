// Step 8 of a run: the analysis proper. Reads the project from the data
// file's text and runs the cases; the run sequence around it opens and
// closes the files.
#pragma once

#include "entry/run_context.h"

namespace qarvo::entry {

ResultCode runAnalysis(RunContext& run);

} // namespace qarvo::entry
