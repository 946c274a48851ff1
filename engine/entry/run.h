// One complete engine run: reads names.dat, opens the run's files, writes
// the report header, runs the analysis, folds the scratch curve files into
// the t-z listing and the plot data file, closes everything and returns the
// result code.
#pragma once

#include "entry/run_context.h"

#include <string>

namespace qarvo::entry {

// `namesFile` is the control file's path (names.dat in the current
// directory for a real run); `clock` gives the time stamp.
ResultCode performRun(const std::string& namesFile, const Clock& clock);

// Copies the lines of `source` to the end of `target` as records of exactly
// 80 characters. A missing source contributes nothing.
void appendRecords(const std::string& source, OutputFile& target);

} // namespace qarvo::entry
