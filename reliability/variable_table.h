// The table of uncertain variables of a reliability analysis, a CSV text:
//
//   layer, parameter, distribution, cov, min, max
//   1, cu, lognormal, 0.30, ,
//   2, N, lognormal, 0.40, 0,
//   *, unit weight, normal, 0.05, ,
//
// One row per variable: the layer (1-based; * for every layer whose soil
// type uses the parameter; empty or * for a value of the project), the
// parameter, the distribution (normal, lognormal, uniform), the coefficient
// of variation (the half-width as a fraction for uniform) and optional
// bounds of the value in the project's units. The heading row, empty lines
// and lines starting with # are skipped. Every fault is reported with its
// line and column, and reading goes on to report the others.
#pragma once

#include "distribution.h"
#include "parameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::reliability {

// A fault of the table: 1-based line and column (field); column 0 when the
// fault is the line as a whole.
struct TableFault {
    int line = 0;
    int column = 0;
    std::string message;
};

// "line 3, column 2: ..." (or "line 3: ..." for a whole line).
std::string faultText(const TableFault& fault);

struct VariableRow {
    int line = 0;
    int layer = 0; // 1-based; 0 for every layer that uses the parameter, or a project value
    const Parameter* parameter = nullptr;
    DistributionKind distribution = DistributionKind::Normal;
    double cov = 0.0;
    std::optional<double> min;
    std::optional<double> max;
};

struct VariableTableRead {
    std::vector<VariableRow> rows;
    std::vector<TableFault> faults; // in line order; no rows are trusted when there is one
};

VariableTableRead readVariableTable(std::string_view text);

} // namespace qarvo::reliability
