// Line layouts the report's sections share: headings with their dashed
// underline, and the "label = value unit" lines of the shaft information.
#pragma once

#include "output/output_file.h"

#include <string>
#include <string_view>

namespace qarvo::report {

// 5X text, then 5X and `dashes` "-" (the text's length when dashes < 0), then an empty line.
void writeUnderlined(output::OutputFile& out, std::string_view text, int dashes = -1, std::string_view value = {});

// 1X 5X, the label in 26 columns, "=", the value as F9.3, 2X and the unit.
std::string shaftLine(std::string_view label, double value, std::string_view unit);
// The same with the value as E10.3.
std::string shaftLineE(std::string_view label, double value, std::string_view unit);

} // namespace qarvo::report
