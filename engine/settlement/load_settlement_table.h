// The table of one load-settlement pass in the report ("AXIAL LOAD VS
// SETTLEMENT CURVES"): its title by curve kind, the column heads, the unit
// line and one row per assumed tip movement, in tons and inches or kN and
// metres.
#pragma once

#include "entry/output_file.h"
#include "input/project_input.h"
#include "settlement/curve_kind.h"
#include "settlement/load_settlement.h"

#include <vector>

namespace qarvo::settlement {

void writeLoadSettlementTable(entry::OutputFile& report, CurveKind kind, input::UnitSystem units,
                              const std::vector<LoadSettlementResult>& rows);

} // namespace qarvo::settlement
