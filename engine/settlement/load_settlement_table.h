// The table of one load-settlement pass in the report ("AXIAL LOAD VS
// SETTLEMENT CURVES"): its title by curve kind, the column heads, the unit
// line and one row per assumed tip movement, in tons and inches or kN and
// metres. The design charts' "RESULT FOR DEFINED SETTLEMENTS" take the same
// table under their own title.
#pragma once

#include "entry/run_context.h"
#include "input/project_input.h"
#include "settlement/curve_kind.h"
#include "settlement/load_settlement.h"

#include <string_view>
#include <vector>

namespace qarvo::settlement {

void writeLoadSettlementTable(output::OutputFile& report, CurveKind kind, input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows);

void writeLoadSettlementTable(output::OutputFile& report, std::string_view title,
                              input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows);

// The warning of a curve depth or tip beyond the strength profile: to the
// report and, where the error says so, to the run notes.
void writeCurveRangeError(entry::RunContext& run, const CurveRangeError& error);

} // namespace qarvo::settlement
