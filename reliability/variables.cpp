/*
 * Binds the rows of a variable table to a project, giving one Variable per value to vary, and
 * scales or proposes project values. bindVariables runs a Binder over the rows in order: a
 * project-value row becomes one variable, a numbered-layer row one after checks, and a * row one
 * per layer whose soil type uses the parameter with a non-zero value. Binder::add rejects a
 * repeated name and truncates the factor so that factor times the value at every end stays within
 * the parameter's range table and the row's bounds. shownValue, applyFactor and
 * suggestedVariableTable read, scale and propose values through valueAt.
 */
#include "variables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qarvo::reliability {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

rules::System systemOf(const input::ProjectInput& project) {
    return project.units == input::UnitSystem::SI ? rules::System::SI : rules::System::English;
}

std::string variableName(const VariableRow& row, std::size_t layer) {
    if (isProjectValue(*row.parameter))
        return row.parameter->name;
    // Layer variables are 'L' plus the 1-based layer, such as 'L2 cu'.
    return "L" + std::to_string(layer + 1) + " " + row.parameter->name;
}

// The factors f that keep f * value within [low, high].
void keepWithin(double value, double low, double high, double& lowest, double& highest) {
    if (value > 0.0) {
        lowest = std::max(lowest, low / value);
        highest = std::min(highest, high / value);
    } else if (value < 0.0) {
        lowest = std::max(lowest, high / value);
        highest = std::min(highest, low / value);
    }
}

class Binder {
public:
    Binder(const input::ProjectInput& project, VariableBinding& binding) : project_(project), binding_(binding) {}

    void bind(const VariableRow& row) {
        // Project values ignore the layer and take layer 0 and type 0.
        if (isProjectValue(*row.parameter))
            return add(row, 0, 0);
        // A * row has layer 0, so it never faults here.
        if (row.layer > static_cast<int>(project_.layers.size()))
            return fault(row, 1, "layer " + std::to_string(row.layer) + " does not exist; the project has " +
                                     std::to_string(project_.layers.size()) + " layers");
        if (row.layer > 0)
            return bindLayer(row, static_cast<std::size_t>(row.layer - 1));
        bindEveryLayer(row);
    }

private:
    bool hasValue(const Parameter& p, std::size_t layer) const {
        // A layer has a value when any of its ends is non-zero.
        for (int end = 0; end < endCount(p); ++end)
            if (valueAt(p, project_, layer, end) != 0.0)
                return true;
        return false;
    }

    void bindLayer(const VariableRow& row, std::size_t layer) {
        const int type = project_.layers[layer].type;
        const std::string which = "layer " + std::to_string(layer + 1);
        if (!appliesTo(*row.parameter, type))
            return fault(row, 2, which + " is " + soilTypeName(type) + ", which has no " + row.parameter->name +
                                     " (" + row.parameter->name + " is a value of " +
                                     soilTypesUsing(*row.parameter) + ")");
        if (!hasValue(*row.parameter, layer))
            return fault(row, 2, which + " gives no " + row.parameter->name +
                                     " (0 at its top and bottom): there is no value to vary");
        add(row, layer, type);
    }

    void bindEveryLayer(const VariableRow& row) {
        bool any = false;
        for (std::size_t layer = 0; layer < project_.layers.size(); ++layer)
            if (appliesTo(*row.parameter, project_.layers[layer].type) && hasValue(*row.parameter, layer)) {
                add(row, layer, project_.layers[layer].type);
                any = true;
            }
        if (!any)
            fault(row, 2, std::string("no layer of the project gives a ") + row.parameter->name + " to vary");
    }

    void add(const VariableRow& row, std::size_t layer, int type) {
        Variable v{variableName(row, layer), row.parameter, layer, {}, row.line};
        // Names are compared across all rows, so a * row that overlaps an explicit row faults only
        // for the shared layer, while its other layers are still added.
        for (const Variable& earlier : binding_.variables)
            if (earlier.name == v.name)
                return fault(row, 2, v.name + " is varied already by line " + std::to_string(earlier.line));
        double lowest = -kInfinity;
        double highest = kInfinity;
        const rules::ValueRange& range = rangeOf(*row.parameter, type);
        const rules::Bounds& bounds = rules::boundsIn(range, systemOf(project_));
        // Both limits are applied at every end: a layer with 1500 at the top and 2500 at the
        // bottom under a maximum of 3000 gets a factor of at most min(2, 1.2) = 1.2.
        for (int end = 0; end < endCount(*row.parameter); ++end) {
            const double value = valueAt(*row.parameter, project_, layer, end);
            keepWithin(value, bounds.min, bounds.max, lowest, highest);
            keepWithin(value, row.min.value_or(-kInfinity), row.max.value_or(kInfinity), lowest, highest);
        }
        v.factor = FactorDistribution(row.distribution, row.cov, lowest, highest);
        // A factor of 1, the project's own value, must be reachable; the fault points at the
        // minimum column when a minimum was given, else at the maximum.
        if (!(lowest <= 1.0 && 1.0 <= highest))
            return fault(row, row.min ? 5 : 6, "the project's " + v.name + " lies outside the bounds of the row");
        // The distribution is already truncated to [lowest, highest]; bounds that keep under 1e-9
        // of its probability are refused.
        if (v.factor.keptProbability() < 1e-9)
            return fault(row, 5, "the bounds of " + v.name + " leave almost no probability to draw from");
        binding_.variables.push_back(std::move(v));
    }

    void fault(const VariableRow& row, int column, std::string message) {
        binding_.faults.push_back({row.line, column, std::move(message)});
    }

    const input::ProjectInput& project_;
    VariableBinding& binding_;
};

} // namespace

VariableBinding bindVariables(const std::vector<VariableRow>& rows, const input::ProjectInput& project) {
    VariableBinding binding;
    Binder binder(project, binding);
    for (const VariableRow& row : rows)
        binder.bind(row);
    return binding;
}

double shownValue(const Variable& variable, const input::ProjectInput& project) {
    const int ends = endCount(*variable.parameter);
    double sum = 0.0;
    for (int end = 0; end < ends; ++end)
        sum += valueAt(*variable.parameter, project, variable.layer, end);
    // The mean over the ends: 1500 and 2500 give 2000.
    return sum / ends;
}

std::string suggestedVariableTable(const input::ProjectInput& project) {
    std::string table = "layer, parameter, distribution, cov, min, max\n";
    for (std::size_t layer = 0; layer < project.layers.size(); ++layer) {
        const int type = project.layers[layer].type;
        // A layer gives a parameter when its type uses it and its first or second end is non-zero.
        const auto gives = [&](const char* name) {
            const Parameter* p = findParameter(name);
            return appliesTo(*p, type) && (valueAt(*p, project, layer, 0) != 0.0 || valueAt(*p, project, layer, 1) != 0.0);
        };
        // Only the first of cu, qu, N and phi that the layer gives is proposed, so each layer gets
        // at most one row: lognormal, COV 0.3, unbounded.
        for (const char* name : {"cu", "qu", "N", "phi"})
            if (gives(name)) {
                table += std::to_string(layer + 1) + ", " + name + ", lognormal, 0.3, ,\n";
                break;
            }
    }
    return table;
}

void applyFactor(const Variable& variable, double factor, input::ProjectInput& project) {
    // valueAt yields a reference, so every end is scaled in place by the same factor: 1500 and
    // 2500 under 1.2 become 1800 and 3000.
    for (int end = 0; end < endCount(*variable.parameter); ++end)
        valueAt(*variable.parameter, project, variable.layer, end) *= factor;
}

} // namespace qarvo::reliability
