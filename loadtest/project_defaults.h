// The values a test attached to a project takes from the project's shaft
// where its file gives none:
// - the width: the shaft's (smallest) diameter;
// - the modulus: the concrete modulus Ec;
// - the stiffness AE/L: A from the width, E the modulus and L the proposed
//   length of the shaft (a project that finds its length for a design load
//   has none before its run: its tests give the stiffness themselves);
// - the weight above the cell W' (bidirectional): the effective weight of a
//   straight shaft of the width from the top to the cell, as the capacity
//   computation takes it in uplift: its concrete, less the water it
//   displaces below the water table.
// Each value taken is named in a note.
#pragma once

#include "input/project.h"
#include "load_test.h"

#include <string>
#include <vector>

namespace qarvo::loadtest {

struct CompletedTest {
    LoadTest test;
    std::vector<std::string> notes;
};

CompletedTest completedFromProject(const LoadTest& test, const input::Project& project);

} // namespace qarvo::loadtest
