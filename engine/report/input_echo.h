// The report's echo of the input: the title, the design control, the
// profile's counts and water table, the factors of safety, the soil
// information layer by layer with the estimated values marked, the drilled
// shaft information, and the length-variation or design-chart settings.
// Internal values are converted back to the project's units.
#pragma once

#include "output/output_file.h"
#include "input/project.h"

namespace qarvo::report {

void writeInputEcho(output::OutputFile& report, const input::Project& project);

} // namespace qarvo::report
