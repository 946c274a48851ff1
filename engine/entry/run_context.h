// The state of one engine run: the names of its files, its open output
// files and the data file's text. A run creates one context and drops it at
// the end, so nothing survives from one call of the engine to the next.
#pragma once

#include "entry/names_file.h"
#include "entry/output_file.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace qarvo::entry {

// Result codes of a run.
enum class ResultCode : int {
    Normal = 0,
    Refused = 1,                  // the request was not 8
    InternalError = 3,            // the run failed inside the engine
    SideCurveBeyondStrengthProfile = 2,  // a t-z curve depth below the strength profile
    TipBeyondStrengthProfile = 4,        // the shaft tip below the strength profile
    ControlFile = 5,              // names.dat missing or short, or a run file cannot be opened
    WriteFailed = 5,              // a run file could not be written (a full disk, a size limit)
    DataFile = 6,                 // the data file is missing, empty or does not match the layout
    NeedAnotherSoilLayer = 7,     // no depth of the profile reaches the design load
};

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
