// Python's headers come before Qt's, whose `slots` macro they would not survive.
#include "results_conversion.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "output/result_code.h"
#include "report/si_factors.h"
#include "settlement/curve_kind.h"
#include "settlement/settlement_output.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace qarvo::python {

namespace {

using capacity::CapacityAtDepth;

bool isSI(const api::Project& project) { return project.units == input::UnitSystem::SI; }

// Builds a 1-D NumPy array of rows.size() doubles, one per row, filled by value. Unchecked access
// is used because every index is below the size.
py::array_t<double> column(const std::vector<CapacityAtDepth>& rows,
                           const std::function<double(const CapacityAtDepth&)>& value) {
    py::array_t<double> out(static_cast<py::ssize_t>(rows.size()));
    auto cells = out.mutable_unchecked<1>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        cells(static_cast<py::ssize_t>(i)) = value(rows[i]);
    return out;
}

// The capacity table in the report's units and columns: ASD projects give
// QBD, QDN and QU per volume, LRFD projects the factored QS, QB and QU.
py::dict capacityObject(const std::vector<CapacityAtDepth>& rows, const api::Project& project) {
    const bool si = isSI(project);
    // Conversions apply only to SI projects; English projects keep feet and tons.
    const auto length = [si](double ft) { return si ? report::metresFromFeet(ft) : ft; };
    const auto force = [si](double tons) { return si ? report::kNFromTons(tons) : tons; };
    py::dict table;
    table["depth"] = column(rows, [&](const CapacityAtDepth& r) { return length(r.depth_ft); });
    table["volume"] = column(rows, [&](const CapacityAtDepth& r) {
        return si ? report::cubicMetresFromCubicYards(r.volume_cuyd) : r.volume_cuyd;
    });
    table["QS"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.QS_tons); });
    // When KCYCL is 2, the base column is named "WT" instead of "QB" but holds the same QB_tons
    // values.
    table[project.control.KCYCL == 2 ? "WT" : "QB"] =
        column(rows, [&](const CapacityAtDepth& r) { return force(r.QB_tons); });
    table["QU"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.QU_tons); });
    // NLRFD equal to 1 selects the LRFD columns; any other value selects the ASD columns.
    if (project.control.NLRFD == 1) {
        table["LRFD_QS"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.lrfdQS_tons); });
        table["LRFD_QB"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.lrfdQB_tons); });
        table["LRFD_QU"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.lrfdQU_tons); });
    } else {
        table["QBD"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.QBD_tons); });
        table["QDN"] = column(rows, [&](const CapacityAtDepth& r) { return force(r.QDN_tons); });
        table["QU_per_volume"] = column(rows, [&](const CapacityAtDepth& r) {
            return si ? report::kNPerCubicMetreFromTonsPerCubicYard(r.QUPerVolume) : r.QUPerVolume;
        });
    }
    return table;
}

py::dict curveObject(const std::vector<settlement::LoadSettlementOutput>& rows) {
    // Taking a pointer to a double member lets one lambda fill all four curve columns.
    const auto field = [&rows](double settlement::LoadSettlementOutput::*member) {
        py::array_t<double> out(static_cast<py::ssize_t>(rows.size()));
        auto cells = out.mutable_unchecked<1>();
        for (std::size_t i = 0; i < rows.size(); ++i)
            cells(static_cast<py::ssize_t>(i)) = rows[i].*member;
        return out;
    };
    py::dict curve;
    curve["top_load"] = field(&settlement::LoadSettlementOutput::topLoad);
    curve["top_movement"] = field(&settlement::LoadSettlementOutput::topMovement);
    curve["tip_load"] = field(&settlement::LoadSettlementOutput::tipLoad);
    curve["tip_movement"] = field(&settlement::LoadSettlementOutput::tipMovement);
    return curve;
}

const char* kindName(output::MessageKind kind) {
    switch (kind) {
    case output::MessageKind::Warning: return "warning";
    case output::MessageKind::Notice: return "notice";
    case output::MessageKind::RockMessage: return "rock message";
    case output::MessageKind::Error: return "error";
    }
    // Reached only for a value outside the four named kinds, which is reported as a warning.
    return "warning";
}

py::dict messageObject(const output::RunMessage& m, const api::Project& project, int caseNumber) {
    py::dict d;
    d["kind"] = kindName(m.kind);
    // Case 0, layer 0 and a NaN depth each become None in Python.
    d["case"] = caseNumber == 0 ? py::object(py::none()) : py::object(py::int_(caseNumber));
    d["layer"] = m.layer == 0 ? py::object(py::none()) : py::object(py::int_(m.layer));
    d["depth"] = std::isnan(m.depth_ft)
                     ? py::object(py::none())
                     : py::object(py::float_(isSI(project) ? report::metresFromFeet(m.depth_ft) : m.depth_ft));
    // A message with empty text falls back to the plain text of its lines.
    d["text"] = m.text.empty() ? output::plainText(m.lines) : m.text;
    return d;
}

CaseObject caseObject(const api::CaseAnalysis& c, const api::Project& project) {
    const bool si = isSI(project);
    const auto length = [si](double ft) { return si ? report::metresFromFeet(ft) : ft; };
    CaseObject d;
    d.number = c.capacity.caseNumber;
    d.diameter = length(c.capacity.shaft.stemDiameter_ft);
    d.baseDiameter = length(c.capacity.shaft.baseDiameter_ft);
    d.length = length(c.capacity.length_ft);
    d.lengthFound = c.lengthFound;
    d.code = static_cast<int>(c.code);
    d.capacity = capacityObject(c.capacity.table, project);
    py::dict passes;
    if (c.settlement) {
        // Each curve is converted to the project's output units and keyed by its kind's name, so a
        // later pass of the same kind replaces an earlier one. The rock tip curve's rows are used
        // without conversion.
        for (const settlement::LoadSettlementPass& pass : c.settlement->passes)
            passes[py::str(std::string(settlement::curveKindName(pass.kind)))] =
                curveObject(settlement::inOutputUnits(pass.rows, project.units));
        if (c.settlement->rockTip)
            passes["rock tip"] = curveObject(c.settlement->rockTip->rows);
    }
    d.settlement = passes;
    return d;
}

} // namespace

ResultsObject resultsObject(const api::RunResults& results, const api::Project& project,
                            const std::vector<output::RunMessage>& readWarnings) {
    ResultsObject d;
    d.code = static_cast<int>(results.code);
    d.meaning = output::resultMeaning(static_cast<int>(results.code));
    // Warnings are ordered as follows: read warnings, then run-level messages (both with case
    // None), then each case's messages in case order.
    for (const output::RunMessage& m : readWarnings)
        d.warnings.append(messageObject(m, project, 0));
    for (const output::RunMessage& m : results.messages)
        d.warnings.append(messageObject(m, project, 0));
    for (const api::CaseAnalysis& c : results.cases) {
        for (const output::RunMessage& m : c.messages)
            d.warnings.append(messageObject(m, project, c.capacity.caseNumber));
        d.cases.push_back(caseObject(c, project));
    }
    return d;
}

// Gives one dict per depth of each case, holding the case number, diameter and length plus that
// depth's value from every capacity column.
py::list ResultsObject::records() const {
    py::list rows;
    for (const CaseObject& c : cases) {
        std::vector<std::pair<py::str, py::array_t<double>>> columns;
        for (const auto& [name, values] : c.capacity)
            columns.emplace_back(py::str(name), values.cast<py::array_t<double>>());
        // The depth count comes from the first column, since column() makes every array
        // rows.size() long. A case with no columns adds no rows.
        const py::ssize_t depths = columns.empty() ? 0 : columns.front().second.size();
        for (py::ssize_t i = 0; i < depths; ++i) {
            py::dict row;
            row["case"] = c.number;
            row["diameter"] = c.diameter;
            row["length"] = c.length;
            for (const auto& [name, values] : columns)
                row[name] = values.at(i);
            rows.append(row);
        }
    }
    return rows;
}

} // namespace qarvo::python
