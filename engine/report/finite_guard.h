// The plot data file and the curve files it is built from are read back
// number by number; a value that is not a finite number would stop that
// reading or draw a wrong curve. Every number written to them passes a
// guard that writes 0 in its place and counts it, so the run notes can say
// which case lost values.
#pragma once

#include <optional>
#include <string>

namespace qarvo::report {

class FiniteGuard {
public:
    // The value itself, or 0 when it is not a finite number.
    double operator()(double value);

    int replaced() const { return replaced_; }

    // The run-notes warning about the values of `what` ("CASE 2", "DESIGN
    // CHARTS") that were replaced; none when every value was finite.
    std::optional<std::string> warning(const std::string& what) const;

private:
    int replaced_ = 0;
};

} // namespace qarvo::report
