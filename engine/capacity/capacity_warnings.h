// Warnings raised where an input value would make a formula undefined
// (a division by zero, the root or power of a negative number) or its result
// meaningless. The formula goes on with a guarded value; the warning names
// the quantity and the value used so the caller can report it with the
// layer and depth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qarvo::capacity {

using Warnings = std::vector<std::string>;

// Adds "<quantity> of <value> <unit> <consequence>".
void warnValue(Warnings& warnings, std::string_view quantity, double value, std::string_view unit,
               std::string_view consequence);

// Adds "<quantity> of <value> <unit> <reason>; <used> <unit> is used".
void warnValueReplaced(Warnings& warnings, std::string_view quantity, double value,
                       std::string_view unit, std::string_view reason, double used);

} // namespace qarvo::capacity
