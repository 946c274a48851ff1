// The t-z and Q-w curves as text: the listings for people (the report's
// additional t-z curves, the .kv8z and .kv8w listings, TZDATA.DAT) and the
// curve data files that end up in the plot data file (.kv8t, .kv8q), whose
// numbers pass the finite guard. Values arrive in the units of the files
// (settlement_output.h).
#pragma once

#include "output/output_file.h"
#include "input/project_input.h"
#include "report/finite_guard.h"
#include "report/settlement_results.h"

#include <string>

namespace qarvo::report {

// The three-character unit labels of the listings and report tables.
struct ListingLabels {
    std::string depth;    // "FT." or " M."
    std::string stress;   // "PSI" or "KPA"
    std::string movement; // "IN." or " M."
    std::string load;     // "TON" or "KN."
};

ListingLabels listingLabels(input::UnitSystem units);

// Two empty lines, the column heads, the unit line (depth, stress and
// movement labels) and an empty line.
void writeTzTableHeading(output::OutputFile& out, input::UnitSystem units);

// (8X,I5,I11,E16.4): curve number, point count, depth.
std::string tzCurveListingHeader(int id, double depth);

// The header, then one line (40X,E17.4,E16.4) t, z per point.
void writeTzCurveListing(output::OutputFile& out, const OutputTzCurve& curve);

// The given header, then one list line t, z per point.
void writeTzCurvePoints(output::OutputFile& out, const std::string& header,
                        const OutputTzCurve& curve, FiniteGuard& finite);

// A t-z curve of the .kv8t file: header (2I5,F10.2) curve number, point
// count, depth, then its points as list lines.
void writeTzCurveData(output::OutputFile& out, const OutputTzCurve& curve, FiniteGuard& finite);

// An empty line, the "TIP   LOAD" and "TIP MOVEMENT" heads, the unit line,
// an empty line, then one line (E18.4,E19.4) Q, w per point.
void writeQwListing(output::OutputFile& out, const OutputTipCurve& curve, input::UnitSystem units);

// A Q-w curve of the .kv8q file: header (I5,F10.2,I5) diameter number,
// diameter, point count, then one list line Q, w per point.
void writeQwCurveData(output::OutputFile& out, int diameterNumber, double diameter,
                      const OutputTipCurve& curve, FiniteGuard& finite);

// The "SHAFT DIAMETER" and "SHAFT LENGTH" lines of the listings, in ft or m.
void writeShaftSize(output::OutputFile& out, double diameter, double length,
                    input::UnitSystem units);

} // namespace qarvo::report
