// The table of one load-settlement pass in the report ("AXIAL LOAD VS
// SETTLEMENT CURVES"): its title by curve kind, the column heads, the unit
// line and one row per assumed tip movement, in tons and inches or kN and
// metres. The design charts' "RESULT FOR DEFINED SETTLEMENTS" take the same
// table under their own title.
#pragma once

#include "output/output_file.h"
#include "input/project_input.h"
#include "report/settlement_results.h"

#include <string_view>
#include <vector>

namespace qarvo::report {

void writeLoadSettlementTable(output::OutputFile& report, CurveKind kind, input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows);

void writeLoadSettlementTable(output::OutputFile& report, std::string_view title,
                              input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows);

// The warning of a curve depth or tip beyond the strength profile, in the
// report (the run notes take it from the case's messages).
void writeCurveRangeError(output::OutputFile& report, const CurveRangeError& error);

} // namespace qarvo::report
