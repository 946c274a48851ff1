// Interpretation of the data file as read: conversion of an SI project to
// internal units, the shaft record's adjustments, defaults for values left
// at zero, and the layer parameters the engine estimates, marked for the
// report:
// - maximum unit side friction and end bearing of 0 at an end: no limit
//   (1e10);
// - sand, beta method, beta 0 at both ends: beta at each end by depth and
//   blow count (the beta method of the side resistance), for the report;
//   the depth walk evaluates the same rule at its own depths;
// - sand, friction angle 0 at both ends and a blow count at either: the
//   angle at each end from N and the effective vertical stress there;
// - sand, interface angle 0 at both ends: the friction angle;
// - clay and shale, alpha 0 at both ends: alpha by cu / pa at each end;
// - clay and shale, Nc 0 at both ends: Nc by depth over the minimum shaft
//   diameter at each end, for the report; the depth walk uses its own rule.
// A value counts as zero at or below 1e-8 for these estimates and below
// 1e-10 for the limits and the vary-length and design-chart records.
//
// The defaults of the vary-length and design-chart records are those of the
// project's unit system (1 m or 3 ft for a length increment, 0.15 m or
// 0.5 ft for a diameter increment), applied before the conversion.
//
// Where an input leaves a rule undefined (no positive minimum diameter for
// Nc, a layer end above the ground surface for beta, a layer bottom not
// below its top) the interpretation goes on with a guarded value and
// returns a warning that names the layer, the depth and the parameter.
#pragma once

#include "input/project.h"

#include <string>
#include <vector>

namespace qarvo::input {

struct Interpretation {
    Project project;
    std::vector<std::string> warnings; // one line each, for the run notes file
};

Interpretation interpretProject(const ProjectInput& input);

} // namespace qarvo::input
