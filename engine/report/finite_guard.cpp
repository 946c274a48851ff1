/*
 * Replaces non-finite values with 0, counting each replacement, and turns a nonzero count into a
 * run-notes warning.
 */
#include "report/finite_guard.h"

#include <cmath>

namespace qarvo::report {

double FiniteGuard::operator()(double value) {
    if (std::isfinite(value))
        return value;
    ++replaced_;
    return 0.0;
}

std::optional<std::string> FiniteGuard::warning(const std::string& what) const {
    // The count is never reset, so it covers every value guarded since construction.
    if (replaced_ == 0)
        return std::nullopt;
    return what + ": " + std::to_string(replaced_) +
           " RESULT VALUES WERE NOT FINITE NUMBERS AND ARE WRITTEN AS 0 TO THE PLOT DATA "
           "AND CURVE FILES";
}

} // namespace qarvo::report
