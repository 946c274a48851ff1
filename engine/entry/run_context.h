// The state of one engine run: the names of its files, its open output
// files and the data file's text. A run creates one context and drops it at
// the end, so nothing survives from one call of the engine to the next.
#pragma once

#include "output/names_file.h"
#include "output/output_file.h"
#include "output/result_code.h"
#include "output/run_files.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace qarvo::entry {

using output::NamesFile;
using output::OutputFile;
using output::ResultCode;
using output::WriteError;
using output::writeLines;

// The local date and time of the run; injected so tests can fix it.
using Clock = std::function<std::tm()>;
std::tm localNow();

struct RunContext : output::RunFiles {
    NamesFile names;
    std::optional<std::string> dataText;  // empty when the data file could not be read
};

} // namespace qarvo::entry
