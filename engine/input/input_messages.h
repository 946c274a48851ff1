// Checks of the input and the message blocks that report them. The run goes
// on in every case; the caller writes the lines where they belong.
//
// The ERROR blocks and the proposed-depth WARNING begin with two empty lines
// so that each starts on a new line after two empty lines; the clay
// strength warning follows the layer's echo in the report directly.
#pragma once

#include "input/project.h"

#include <string>
#include <vector>

namespace qarvo::input {

// A proposed depth (design control 2) deeper than the bottom of the last
// layer. To the run notes file and the report.
bool proposedDepthBelowProfile(const Project& project);
std::vector<std::string> proposedDepthWarningLines();

// A sand layer whose friction angle and blow count, at a computation depth,
// are both below 0.001. To the run notes file.
bool sandWithoutFrictionAngleOrBlowCount(const Layer& layer, const LayerEnd& atDepth);
std::vector<std::string> sandWithoutFrictionAngleOrBlowCountLines();

// A total unit weight below 50 pcf at a computation depth in sand, clay,
// shale or decomposed rock. To the run notes file.
bool unitWeightMissing(const Layer& layer, const LayerEnd& atDepth);
std::vector<std::string> unitWeightMissingLines();

// A clay layer whose cu / pa at its top is 2.5 or more. To the report after
// the layer's echo.
bool clayStrengthTooHigh(const Layer& layer);
std::vector<std::string> clayStrengthTooHighLines();

} // namespace qarvo::input
