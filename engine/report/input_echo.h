// The report's echo of the input: the title, the design control, the
// profile's counts and water table, the factors of safety, the soil
// information layer by layer with the estimated values marked, the drilled
// shaft information, and the length-variation or design-chart settings.
// Internal values are converted back to the project's units.
#pragma once

#include "output/output_file.h"
#include "input/project.h"

#include <optional>
#include <string>
#include <vector>

namespace qarvo::report {

// One line of the echo of a layer's top or bottom: a heading ("SIDE
// FRICTION PROCEDURE, BETA METHOD"), or a labelled value in the project's
// units with its estimate marker ("(*)" when the program estimated it).
struct EchoLine {
    std::string label;
    std::optional<double> value;
    std::string marker;
};

// The lines the report gives for end `end` (0 top, 1 bottom) of `layer`,
// in the order it gives them; both ends have the same labels.
std::vector<EchoLine> layerEndEcho(const input::Layer& layer, int end, input::UnitSystem units);

void writeInputEcho(output::OutputFile& report, const input::Project& project);

} // namespace qarvo::report
