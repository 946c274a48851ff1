// The report's computation results: the heading, each case's announcement
// and shaft information (also to the run notes), its capacity table, the
// design-load message, and the most efficient shaft of the run.
#pragma once

#include "capacity/case_result.h"
#include "entry/run_context.h"
#include "input/project.h"

namespace qarvo::report {

struct MostEfficientShaft {
    double stemDiameter_ft = 0.0;
    double baseDiameter_ft = 0.0;
    double length_ft = 0.0;
    double volume_cuyd = 0.0;
    double QU_tons = 0.0;
    double QUPerVolume = 0.0;  // tons per cubic yard; LRFD QU per cubic yard in LRFD form
};

void writeComputationResultsHeading(output::OutputFile& report);
void writeCaseHeading(entry::RunContext& run, int caseNumber, int lengthIndex, int diameterIndex);
void writeShaftInformation(entry::RunContext& run, const input::Project& project, const capacity::CaseResult& result);
void writeCapacityTable(output::OutputFile& report, const input::Project& project, const capacity::CaseResult& result);
void writeNeedAnotherSoilLayer(entry::RunContext& run);
void writeMostEfficientShaft(output::OutputFile& report, input::UnitSystem units, const MostEfficientShaft& best);

} // namespace qarvo::report
