// Numbers written the same on every machine, whatever the locale: "." as
// the decimal separator.
#pragma once

#include <string>

namespace qarvo::loadtest {

// The shortest text that reads back as the same double ("0.021", "1e-07").
std::string shortestNumber(double value);

// `digits` significant digits, without trailing zeros ("512.35", "0.0213").
std::string roundedNumber(double value, int digits);

} // namespace qarvo::loadtest
