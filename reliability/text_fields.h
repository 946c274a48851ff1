// The fields of a comma-separated line and the numbers in them, in the C
// locale's notation whatever the user's locale, for the variable table and
// the result tables.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qarvo::reliability {

// The fields between commas, as they stand (not trimmed).
std::vector<std::string_view> fieldsAtCommas(std::string_view line);

// A finite number that is the whole text (an optional sign, digits, a point,
// an exponent); none for anything else.
std::optional<double> numberIn(std::string_view text);

} // namespace qarvo::reliability
