/*
 * Condenses a result table into statistics per output and, when the run has a load, a failure
 * estimate, then renders that summary as an aligned text report or as one line of JSON. Outputs
 * follow kOutputs' order, with length and movement kept only when the run asked for them. Both
 * writers read only the ReliabilitySummary, so summarise must run first; the sensitivity bars come
 * along from the run description.
 */
#include "reliability_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qarvo::reliability {

namespace {

struct OutputColumn {
    const char* name;
    std::optional<double> Outcome::*member;
};

const OutputColumn kOutputs[] = {
    {"QU", &Outcome::QU},
    {"design capacity", &Outcome::designCapacity},
    {"length", &Outcome::length},
    {"movement", &Outcome::movement},
};

bool hasColumn(const RunDescription& run, const std::string& name) {
    // QU and design capacity are always reported; length and movement only when the run has those
    // columns.
    return (name != "length" || run.lengthColumn) && (name != "movement" || run.movementColumn);
}

std::string unitOf(const std::string& output, bool si) {
    if (output == "length")
        return si ? "m" : "ft";
    if (output == "movement")
        return si ? "m" : "in";
    // Every other output is a force.
    return si ? "kN" : "tons";
}

// Six significant digits, the same on every machine.
std::string shown(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    // A failed conversion yields an empty string.
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string jsonNumber(const std::optional<double>& value) {
    // Missing and non-finite values become null, since JSON has no number for NaN or infinity.
    return value && std::isfinite(*value) ? exactNumber(*value) : "null";
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Control characters below 0x20 are dropped, not escaped.
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return out + "\"";
}

std::string failureText(const FailureEstimate& f, const std::string& unit) {
    std::string text = "\nProbability of failure at the load Q = " + shown(f.load) + " " + unit + " (QU < Q):\n";
    const std::string n = std::to_string(f.realisations);
    // With no failures pf is bounded by 3/n instead: 10000 realisations give pf < 0.0003.
    if (f.failures == 0)
        text += "  pf = 0: no failure in " + n + " realisations, pf < 3/n = " + shown(3.0 / static_cast<double>(f.realisations)) + "\n";
    else
        text += "  pf = " + shown(f.pf) + " (" + std::to_string(f.failures) + " of " + n + ")\n";
    text += "  95 % confidence interval of pf (Wilson): " + shown(f.interval.first) + " to " + shown(f.interval.second) + "\n";
    text += "  reliability index beta = -inverse normal(pf): " + (f.beta ? shown(*f.beta) : std::string("not defined")) + "\n";
    text += "  beta of a lognormal fit of QU: " + (f.betaLognormal ? shown(*f.betaLognormal) : std::string("not defined")) + "\n";
    return text;
}

std::string sensitivityText(const ReliabilitySummary& s, const std::string& unit) {
    // Without bars the section is left out entirely.
    if (s.run.sensitivity.empty())
        return {};
    std::string text = "\nSensitivity of QU (" + unit + "), each variable at its 10 % and 90 % values, the others at the project's:\n";
    for (const SensitivityBar& bar : s.run.sensitivity)
        text += "  " + bar.variable + ": " + shown(bar.lowValue) + " -> QU " + (bar.lowQU ? shown(*bar.lowQU) : "none") +
                ", " + shown(bar.highValue) + " -> QU " + (bar.highQU ? shown(*bar.highQU) : "none") + "\n";
    return text;
}

} // namespace

ReliabilitySummary summarise(const ResultTable& table) {
    ReliabilitySummary s;
    s.run = table.run;
    s.realisations = table.rows.size();
    for (const OutputColumn& column : kOutputs) {
        if (!hasColumn(table.run, column.name))
            continue;
        std::vector<double> values;
        for (const ResultRow& row : table.rows)
            if (const std::optional<double>& v = row.outcome.*column.member)
                values.push_back(*v);
        s.outputs.push_back(describe(column.name, values));
    }
    if (table.run.load) {
        std::vector<std::optional<double>> capacities;
        // A missing QU stays as an empty entry, so estimateFailure sees every realisation.
        for (const ResultRow& row : table.rows)
            capacities.push_back(row.outcome.QU);
        s.failure = estimateFailure(capacities, *table.run.load);
    }
    return s;
}

std::string summaryText(const ReliabilitySummary& s) {
    const std::string force = unitOf("QU", s.run.si);
    std::string text = "Reliability analysis of " + s.run.project + "\n";
    text += std::to_string(s.realisations) + " realisations (" +
            (s.run.sampling == Sampling::LatinHypercube ? "Latin hypercube" : "Monte Carlo") + ", seed " +
            std::to_string(s.run.seed) + "), " + std::to_string(s.run.variables.size()) + " variables\n\n";
    text += "output                  count        mean          sd      COV         5 %        50 %        95 %\n";
    for (const OutputStatistics& o : s.outputs) {
        std::string name = o.name + " (" + unitOf(o.name, s.run.si) + ")";
        // Names are padded to 22 characters; longer ones push the row right rather than being cut.
        name.resize(std::max<std::size_t>(name.size(), 22), ' ');
        // Right-aligns v in width w; a wider value is kept whole.
        const auto column = [](const std::string& v, std::size_t w) { return std::string(w > v.size() ? w - v.size() : 0, ' ') + v; };
        text += name + column(std::to_string(o.count), 7) + column(shown(o.mean), 12) + column(shown(o.sd), 12) +
                column(shown(o.cov), 9) + column(shown(o.p05), 12) + column(shown(o.p50), 12) + column(shown(o.p95), 12) + "\n";
    }
    if (s.failure)
        text += failureText(*s.failure, force);
    return text + sensitivityText(s, force);
}

std::string summaryJson(const ReliabilitySummary& s) {
    // Keys in order: project, units, n and outputs, then the failure fields when there is a load,
    // then sensitivity, which is always present and may be empty.
    std::string json = "{\"project\": " + jsonString(s.run.project) + ", \"units\": \"" + (s.run.si ? "SI" : "English") +
                       "\", \"n\": " + std::to_string(s.realisations) + ", \"outputs\": {";
    for (std::size_t i = 0; i < s.outputs.size(); ++i) {
        const OutputStatistics& o = s.outputs[i];
        json += std::string(i ? ", " : "") + jsonString(o.name) + ": {\"unit\": \"" + unitOf(o.name, s.run.si) +
                "\", \"count\": " + std::to_string(o.count) + ", \"mean\": " + jsonNumber(o.mean) +
                ", \"sd\": " + jsonNumber(o.sd) + ", \"cov\": " + jsonNumber(o.cov) + ", \"p05\": " + jsonNumber(o.p05) +
                ", \"p50\": " + jsonNumber(o.p50) + ", \"p95\": " + jsonNumber(o.p95) + "}";
    }
    json += "}";
    if (s.failure) {
        const FailureEstimate& f = *s.failure;
        // These keys appear only when the run had a load.
        json += ", \"load\": " + jsonNumber(f.load) + ", \"failures\": " + std::to_string(f.failures) +
                ", \"pf\": " + jsonNumber(f.pf) + ", \"pf_ci\": [" + jsonNumber(f.interval.first) + ", " +
                jsonNumber(f.interval.second) + "], \"beta\": " + jsonNumber(f.beta) +
                ", \"beta_lognormal\": " + jsonNumber(f.betaLognormal);
    }
    json += ", \"sensitivity\": [";
    for (std::size_t i = 0; i < s.run.sensitivity.size(); ++i) {
        const SensitivityBar& b = s.run.sensitivity[i];
        json += std::string(i ? ", " : "") + "{\"variable\": " + jsonString(b.variable) + ", \"low\": " +
                jsonNumber(b.lowValue) + ", \"QU_low\": " + jsonNumber(b.lowQU) + ", \"high\": " +
                jsonNumber(b.highValue) + ", \"QU_high\": " + jsonNumber(b.highQU) + "}";
    }
    // Closes the sensitivity array and the object, ending the line with a newline.
    return json + "]}\n";
}

} // namespace qarvo::reliability
