// The files a run writes as it goes: the report, the plot data file, the
// run notes, the t-z listing and the scratch curve files that the run folds
// into the listing and the plot data file at its end, and the design-chart
// listing.
#pragma once

#include "output/output_file.h"

#include <string>

namespace qarvo::output {

struct RunFiles {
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
    void noteAndReport(const std::string& text) {
        notes.line(text);
        report.line(text);
    }
};

} // namespace qarvo::output
