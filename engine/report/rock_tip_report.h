// The report's part for a shaft tipped in rock or intermediate geomaterial:
// the heading "LOAD SETTLEMENT RELATIONSHIP", the method's warnings when it
// gave no curve (so that its table of zeros is explained where it stands),
// the table of top load and top movement, and for a tip in type-4 rock the
// note on how that rock is designed.
#pragma once

#include "input/project_input.h"
#include "output/output_file.h"
#include "settlement/rock_tip.h"

namespace qarvo::report {

void writeRockTip(output::OutputFile& report, input::UnitSystem units, int tipType,
                  const settlement::RockTipAnalysis& analysis);

} // namespace qarvo::report
