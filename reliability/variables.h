// The variables of a reliability analysis bound to a project: each row of
// the variable table becomes one variable per layer it names (a row with *
// one per layer whose soil type uses the parameter and gives a value), each
// with its random factor truncated so that the values at both ends of the
// layer stay within the row's bounds and the range table. A row that names
// a layer the project does not have, a parameter the layer's soil type does
// not use or a value the project leaves at zero is refused with its line.
#pragma once

#include "distribution.h"
#include "parameters.h"
#include "variable_table.h"

#include <string>
#include <vector>

namespace qarvo::reliability {

struct Variable {
    std::string name; // "L1 cu", "water table"
    const Parameter* parameter = nullptr;
    std::size_t layer = 0; // 0-based; unused for a value of the project
    FactorDistribution factor;
    int line = 0; // of the variable table
};

struct VariableBinding {
    std::vector<Variable> variables;
    std::vector<TableFault> faults;
};

VariableBinding bindVariables(const std::vector<VariableRow>& rows, const input::ProjectInput& project);

// The variable's value in `project` as the result tables show it: a layer's
// value at mid-depth (the mean of its ends, which move together), or the
// project's value.
double shownValue(const Variable& variable, const input::ProjectInput& project);

// A variable table to start from: the strength of each layer that gives
// one (cu of clay and shale, N of the other soils, qu of rock; phi of a sand
// without N), lognormal with a COV of 0.3, with the table's heading.
std::string suggestedVariableTable(const input::ProjectInput& project);

// Multiplies the variable's value (both ends of a layer) by `factor`.
void applyFactor(const Variable& variable, double factor, input::ProjectInput& project);

} // namespace qarvo::reliability
