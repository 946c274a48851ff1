// One shaft of a project analysed with its variables multiplied by given
// factors: what a realisation computes. The shaft is the project's first
// case, the minimum diameter at the proposed depth (or at the length found
// for the design load); multiple lengths, further diameters, design charts
// and additional t-z curves are left out, as they do not change it.
// Nothing is written; evaluate may run on several threads at once.
#pragma once

#include "variables.h"

#include "input/project_input.h"

#include <optional>
#include <vector>

namespace qarvo::reliability {

struct ModelOptions {
    // Read the top movement at `load` from the trend curve (or the rock
    // tip's curve): needs the load-settlement analysis, which takes longer.
    bool settlement = false;
    std::optional<double> load; // in the project's units (tons or kN)
};

// What one realisation gives, in the project's units; none where the
// analysis gave no value (no length carries the design load, the load lies
// beyond the settlement curve).
struct Outcome {
    std::optional<double> QU;
    std::optional<double> designCapacity; // allowable (ASD) or factored (LRFD)
    std::optional<double> length;         // the length found, when the project asks for one
    std::optional<double> movement;       // with ModelOptions::settlement
    int code = 0;                         // the engine's result code of the case
};

class ShaftModel {
public:
    ShaftModel(input::ProjectInput project, std::vector<Variable> variables, ModelOptions options);

    Outcome evaluate(const std::vector<double>& factors) const;
    // The values the factors give, as the result tables show them.
    std::vector<double> shownValues(const std::vector<double>& factors) const;

    const std::vector<Variable>& variables() const { return variables_; }
    const ModelOptions& options() const { return options_; }
    bool asksLength() const { return project_.control.METHOD == 1; }
    bool isSI() const { return project_.units == input::UnitSystem::SI; }

private:
    input::ProjectInput project_;
    std::vector<Variable> variables_;
    std::vector<double> meanValues_;
    ModelOptions options_;
};

} // namespace qarvo::reliability
