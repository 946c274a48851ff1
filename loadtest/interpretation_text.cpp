/*
 * Renders a test's interpretation in two forms: a single-line JSON object for scripts and a
 * fixed-width text table for people. Both read `*t.interpretation`, so it must be set before
 * either is called. The three offset-line criteria share one helper per form (limitJson,
 * limitRow), and the three fits share another (fitJson, fitRow). Non-finite numbers become JSON
 * null, and point indices, 0-based inside, are always written 1-based.
 */
#include "interpretation_text.h"

#include "number_text.h"

#include <cmath>

namespace qarvo::loadtest {

namespace {

std::string jsonNumber(double value) {
    // JSON has no literal for NaN or infinity, so both become null; finite values get the shortest
    // text that reads back exactly.
    return std::isfinite(value) ? shortestNumber(value) : "null";
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes get a backslash escape. Control bytes below 0x20 (tab, newline)
        // are dropped rather than escaped. Bytes of 0x80 and above pass through, because the cast
        // to unsigned char keeps them from testing as negative.
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

std::string limitJson(const LimitResult& limit) {
    // A criterion that was not reached and one that was not computed are both written as null; the
    // reason does not go into the JSON.
    if (limit.outcome != Outcome::Met)
        return "null";
    return "{\"load\": " + jsonNumber(limit.load) +
           ", \"movement\": " + jsonNumber(limit.movement) + "}";
}

std::string fitJson(const FitResult& fit) {
    std::string points;
    for (const std::size_t i : fit.points)
        points += (points.empty() ? "" : ", ") + std::to_string(i + 1);
    // The load is null unless the outcome is Met. A fit that was not reached still reports its r2
    // and its points.
    return "{\"load\": " + (fit.outcome == Outcome::Met ? jsonNumber(fit.ultimateLoad) : "null") +
           ", \"r2\": " + (fit.r2 ? jsonNumber(*fit.r2) : "null") + ", \"points\": [" + points +
           "]}";
}

std::string curveJson(const Curve& curve) {
    std::string out = "[";
    for (std::size_t i = 0; i < curve.size(); ++i)
        out += (i ? ", [" : "[") + jsonNumber(curve[i].load) + ", " +
               jsonNumber(curve[i].movement) + "]";
    return out + "]";
}

constexpr int kShownDigits = 5;
constexpr std::size_t kCriterionWidth = 24;
constexpr std::size_t kNumberWidth = 12;

std::string padded(std::string text, std::size_t width) {
    // Pads to the column width but always leaves at least one blank after the text. "load" at
    // width 12 becomes 4 letters and 8 blanks; a 30-character text becomes 31.
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

std::string outcomeText(Outcome outcome, const std::string& reason) {
    // Called only for outcomes other than Met, so any outcome but NotReached is shown as not
    // computed, with its reason.
    return outcome == Outcome::NotReached ? "not reached" : "not computed: " + reason;
}

std::string limitRow(const char* criterion, const LimitResult& limit) {
    std::string row = padded(criterion, kCriterionWidth);
    if (limit.outcome != Outcome::Met)
        return row + outcomeText(limit.outcome, limit.reason) + "\n";
    return row + padded(roundedNumber(limit.load, kShownDigits), kNumberWidth) +
           roundedNumber(limit.movement, kShownDigits) + "\n";
}

std::string fitRow(const char* criterion, const FitResult& fit) {
    std::string row = padded(criterion, kCriterionWidth);
    // Unlike limitRow, a fit that was not reached still gets a row: load "none", a blank movement,
    // r2 or "-", and its points. Its reason goes on a second line, indented past the criterion
    // column.
    if (fit.outcome == Outcome::NotComputed)
        return row + outcomeText(fit.outcome, fit.reason) + "\n";
    row +=
        padded(fit.outcome == Outcome::Met ? roundedNumber(fit.ultimateLoad, kShownDigits) : "none",
               kNumberWidth);
    // The movement is shown only when the fit is Met and has one; otherwise the column is left
    // blank.
    row += padded(fit.ultimateMovement && fit.outcome == Outcome::Met
                      ? roundedNumber(*fit.ultimateMovement, kShownDigits)
                      : "",
                  kNumberWidth);
    row += padded(fit.r2 ? roundedNumber(*fit.r2, kShownDigits) : "-", kNumberWidth) +
           pointRanges(fit.points) + "\n";
    if (fit.outcome == Outcome::NotReached)
        row += padded("", kCriterionWidth) + fit.reason + "\n";
    return row;
}

std::string headingText(const LoadTest& test, const TestInterpretation& t) {
    const Interpretation& r = *t.interpretation;
    std::string text = (test.name.empty() ? std::string("Load test") : test.name) + ": " +
                       std::string(kindName(test.kind)) + " test of " +
                       std::to_string(test.points.size()) + " points";
    if (t.curve.equivalent)
        text +=
            ", equivalent top-down curve of " + std::to_string(t.curve.points.size()) + " points";
    text += "\nLoads in " + r.loadUnit + ", movements in " + r.movementUnit +
            ".\nLoading branch: points 1-" + std::to_string(r.loadingBranch) +
            ", up to the greatest load of " + roundedNumber(r.greatestLoad, kShownDigits) + " " +
            r.loadUnit + ".\nFits: the points of the loading " + "branch at loads of " +
            roundedNumber(r.fitFromLoad, kShownDigits) + " " + r.loadUnit + " or more.\n";
    // The offset-line sentence depends only on whether Davisson was computed; the D/30 and 5 %
    // offsets are printed with it whatever their own outcomes.
    if (r.davisson.outcome != Outcome::NotComputed)
        text += "Offset lines: Davisson " + roundedNumber(r.davisson.offset, kShownDigits) + " " +
                r.movementUnit +
                (r.davissonForm == DavissonForm::SI ? " (3.8 mm + D/120)" : " (0.15 in + D/120)") +
                ", D/30 " + roundedNumber(r.offsetD30.offset, kShownDigits) + " " + r.movementUnit +
                "; 5 % of the width: " + roundedNumber(r.fivePercent.offset, kShownDigits) + " " +
                r.movementUnit + ".\n";
    return text + "\n";
}

} // namespace

std::string pointRanges(const std::vector<std::size_t>& points) {
    std::string text;
    // j extends a run while the next index is exactly one more than the current one. {0,1,2,3,5}
    // gives "1-4, 6". Repeated or descending indices end a run and are not merged. An empty vector
    // gives "".
    for (std::size_t i = 0; i < points.size();) {
        std::size_t j = i;
        while (j + 1 < points.size() && points[j + 1] == points[j] + 1)
            ++j;
        text += (text.empty() ? "" : ", ") + std::to_string(points[i] + 1);
        if (j > i)
            text += "-" + std::to_string(points[j] + 1);
        i = j + 1;
    }
    return text;
}

std::string interpretationJson(const TestInterpretation& t) {
    const Interpretation& r = *t.interpretation;
    std::string json = "{\"units\": {\"load\": " + jsonString(r.loadUnit) +
                       ", \"movement\": " + jsonString(r.movementUnit) + "}";
    json += ", \"davisson\": " + limitJson(r.davisson);
    json += ", \"offset_d30\": " + limitJson(r.offsetD30);
    json += ", \"five_percent\": " + limitJson(r.fivePercent);
    json += ", \"chin\": " + fitJson(r.chin);
    json += ", \"decourt\": " + fitJson(r.decourt);
    json += ", \"hansen80\": " + fitJson(r.hansen80);
    if (t.curve.equivalent)
        json += ", \"equivalent\": " + curveJson(t.curve.points);
    // The trailing newline ends the object's single line.
    return json + "}\n";
}

std::string interpretationTable(const LoadTest& test, const TestInterpretation& t) {
    const Interpretation& r = *t.interpretation;
    std::string text = headingText(test, t);
    text += padded("criterion", kCriterionWidth) + padded("load", kNumberWidth) +
            padded("movement", kNumberWidth) + padded("r2", kNumberWidth) + "points\n";
    text += limitRow("Davisson offset limit", r.davisson);
    text += limitRow("Offset line D/30", r.offsetD30);
    text += limitRow("5 % of the width", r.fivePercent);
    text += fitRow("Chin-Kondner", r.chin);
    text += fitRow("Decourt", r.decourt);
    text += fitRow("Hansen 80 %", r.hansen80);
    // Each note begins with "\n". Because the last row already ends in a newline, a blank line
    // precedes the notes, then one note follows per line; the final "\n" closes the last note.
    for (const std::string& note : t.curve.notes)
        text += "\nNote: " + note + ".";
    return text + (t.curve.notes.empty() ? "" : "\n");
}

} // namespace qarvo::loadtest
