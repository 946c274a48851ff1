// The state of one engine run: the names of its files, its open output
// files and the data file's text. A run creates one context and drops it at
// the end, so nothing survives from one call of the engine to the next.
#pragma once

#include "output/names_file.h"
#include "output/output_file.h"
#include "output/result_code.h"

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

struct RunContext {
    NamesFile names;
    std::optional<std::string> dataText;  // empty when the data file could not be read

    OutputFile report;            // channel 6
    OutputFile plot;              // channel 2
    OutputFile notes;             // channel 4, run notes
    OutputFile tzListing;         // channel 9, .kv8z
    OutputFile qwListing;         // channel 7, .kv8w
    OutputFile tzCurves;          // channel 19, .kv8t
    OutputFile qwCurves;          // channel 17, .kv8q
    OutputFile loadDistribution;  // channel 20, .kv8l
    OutputFile chart;             // channel 3, CHART.DAT

    // Writes the same line to the run notes file and the report.
    void noteAndReport(const std::string& text);
};

} // namespace qarvo::entry
