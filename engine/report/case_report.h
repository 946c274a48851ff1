// The report's computation results: the heading, each case's announcement
// and shaft information (also to the run notes), its capacity table, the
// design-load message, and the most efficient shaft of the run.
#pragma once

#include "capacity/case_result.h"
#include "analysis/run_results.h"
#include "output/run_files.h"
#include "input/project.h"

namespace qarvo::report {

void writeComputationResultsHeading(output::OutputFile& report);
void writeCaseHeading(output::RunFiles& run, int caseNumber, int lengthIndex, int diameterIndex);
void writeShaftInformation(output::RunFiles& run, const input::Project& project, const capacity::CaseResult& result);
void writeCapacityTable(output::OutputFile& report, const input::Project& project, const capacity::CaseResult& result);
void writeNeedAnotherSoilLayer(output::RunFiles& run);
void writeMostEfficientShaft(output::OutputFile& report, input::UnitSystem units, const analysis::MostEfficientShaft& best);

} // namespace qarvo::report
