/*
 * Writes a campaign's result table as text and reads it back. The text is a set of # lines
 * describing the run, a heading row built from the variables and the output columns the run asks
 * for, then one comma-separated row per realisation. descriptionLines and headingRow are used in
 * three places: by the writer, by the parser's heading check and by the merge's comparison of
 * runs, so a change to either affects all three together. TableParser reads the text line by line
 * and counts lines, and refuse turns every fault into a runtime_error carrying that count.
 * mergeResultTables clears each shard's shard line, joins the rows, sorts them by index and
 * requires every index from 0 to n - 1 exactly once.
 */
#include "result_table.h"

#include "text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qarvo::reliability {

namespace {

// The first line of every table; parse refuses text whose first line differs from it in any
// character, since lines are split at '\n' only.
const char* const kTitle = "# qarvo reliability results";

// An absent value is written as an empty field, which the parser's optional reads back as nullopt;
// a present value goes through exactNumber so that it reads back to the same double.
std::string optionalNumber(const std::optional<double>& value) {
    return value ? exactNumber(*value) : std::string();
}

// Copies each field out of its view so the fields outlive the line they came from.
std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> fields;
    for (std::string_view field : fieldsAtCommas(line))
        fields.emplace_back(field);
    return fields;
}

// Fixes the order of the output columns: QU and design capacity always, length and movement only
// when the run flags them, code last; readRow and resultRow step through the fields in this same
// order.
std::vector<std::string> outputColumns(const RunDescription& run) {
    std::vector<std::string> columns = {"QU", "design capacity"};
    if (run.lengthColumn)
        columns.emplace_back("length");
    if (run.movementColumn)
        columns.emplace_back("movement");
    columns.emplace_back("code");
    return columns;
}

// For example, variables cu and phi with only the movement flag give "index,cu,phi,QU,design
// capacity,movement,code".
std::string headingRow(const RunDescription& run) {
    std::string heading = "index";
    for (const std::string& v : run.variables)
        heading += "," + v;
    for (const std::string& c : outputColumns(run))
        heading += "," + c;
    return heading;
}

// Load, shard and project QU are written only when present, and one line per sensitivity bar
// follows in the run's order; because the merge compares this text, every field written here
// decides whether two tables belong to the same run.
std::string descriptionLines(const RunDescription& run) {
    std::string text = std::string(kTitle) + "\n";
    text += "# project," + run.project + "\n";
    text += std::string("# units,") + (run.si ? "SI" : "English") + "\n";
    text += "# realisations," + std::to_string(run.realisations) + "\n";
    text += "# seed," + std::to_string(run.seed) + "\n";
    text += std::string("# sampling,") +
            (run.sampling == Sampling::LatinHypercube ? "Latin hypercube" : "Monte Carlo") + "\n";
    if (run.load)
        text += "# load," + exactNumber(*run.load) + "\n";
    if (run.shard)
        text += "# shard," + std::to_string(run.shard->number) + "/" + std::to_string(run.shard->of) + "\n";
    if (run.projectQU)
        text += "# project QU," + exactNumber(*run.projectQU) + "\n";
    // Six fields in the order variable, low value, low QU, high value, high QU; readDescription
    // reads them back by these positions, so f[2] and f[4] are the values and f[3] and f[5] the
    // optional QUs.
    for (const SensitivityBar& bar : run.sensitivity)
        text += "# sensitivity," + bar.variable + "," + exactNumber(bar.lowValue) + "," +
                optionalNumber(bar.lowQU) + "," + exactNumber(bar.highValue) + "," + optionalNumber(bar.highQU) + "\n";
    return text;
}

// Every parse fault passes through here, so each message reads "line L: ..." with L the 1-based
// count kept by nextLine.
[[noreturn]] void refuse(int line, const std::string& message) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

// Holds the unread rest of the text, the number of the last line taken and the field count of the
// heading, which every row must match.
class TableParser {
public:
    explicit TableParser(std::string_view text) : text_(text) {}

    // The steps must run in this order: title, then every line starting with # as description,
    // then the first line without # as the heading, then rows.
    ResultTable parse() {
        ResultTable table;
        if (nextLine() != kTitle)
            refuse(line_, "not a table of reliability results");
        std::string_view l = nextLine();
        for (; !l.empty() && l.front() == '#'; l = nextLine())
            readDescription(split(l.substr(2)), table.run);
        readHeading(split(l), table.run);
        // Rows continue while the current line is non-empty or text remains, so a final line end
        // adds no empty row, while a blank line in the middle is handed to readRow, where its
        // field count cannot match the heading's.
        for (l = nextLine(); !l.empty() || !text_.empty(); l = nextLine())
            table.rows.push_back(readRow(l, table.run));
        return table;
    }

private:
    // Each call counts one line and returns the text up to the next '\n'; once no '\n' remains,
    // the rest is returned and the remaining text becomes empty, so later calls return empty
    // lines.
    std::string_view nextLine() {
        ++line_;
        const std::size_t end = text_.find('\n');
        std::string_view l = text_.substr(0, end);
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        return l;
    }

    double number(const std::string& text) const {
        const std::optional<double> value = numberIn(text);
        if (!value)
            refuse(line_, "'" + text + "' is not a number");
        return *value;
    }

    // An empty field is an absent value; any other field must be a number, or the parse stops.
    std::optional<double> optional(const std::string& text) const {
        return text.empty() ? std::nullopt : std::optional<double>(number(text));
    }

    // Sensitivity is the only key with six fields, and every other key needs exactly two. Units
    // are SI only for the exact text "SI", and sampling is a Latin hypercube only for its exact
    // name; any other value becomes English or Monte Carlo.
    void readDescription(const std::vector<std::string>& f, RunDescription& run) {
        const std::string& key = f[0];
        if (key == "sensitivity" && f.size() == 6) {
            run.sensitivity.push_back({f[1], number(f[2]), number(f[4]), optional(f[3]), optional(f[5])});
            return;
        }
        if (f.size() != 2)
            refuse(line_, "the description line '" + key + "' is not understood");
        const std::string& value = f[1];
        // For shard, stoi reads the number before '/' and stops at the slash, and the count is
        // read from the text after it: "2/4" gives shard 2 of 4.
        if (key == "project")
            run.project = value;
        else if (key == "units")
            run.si = value == "SI";
        else if (key == "realisations")
            run.realisations = static_cast<std::size_t>(number(value));
        else if (key == "seed")
            run.seed = std::stoull(value);
        else if (key == "sampling")
            run.sampling = value == "Latin hypercube" ? Sampling::LatinHypercube : Sampling::MonteCarlo;
        else if (key == "load")
            run.load = number(value);
        else if (key == "project QU")
            run.projectQU = number(value);
        else if (key == "shard")
            run.shard = Shard{std::stoi(value), std::stoi(value.substr(value.find('/') + 1))};
        else
            refuse(line_, "the description line '" + key + "' is not understood");
    }

    // Takes the variables from the columns between index and QU, and the length and movement flags
    // from the columns between QU and code. It then rebuilds the heading from these and requires
    // it to equal the given row joined back with commas, so an unknown, reordered or misplaced
    // column is refused even where the finds alone would pass.
    void readHeading(const std::vector<std::string>& f, RunDescription& run) {
        const auto code = std::find(f.begin(), f.end(), "code");
        const auto qu = std::find(f.begin(), f.end(), "QU");
        if (f.empty() || f[0] != "index" || code == f.end() || qu == f.end())
            refuse(line_, "the heading row is missing");
        // "index,cu,phi,QU,..." gives the variables cu and phi.
        run.variables.assign(f.begin() + 1, qu);
        run.lengthColumn = std::find(qu, code, "length") != code;
        run.movementColumn = std::find(qu, code, "movement") != code;
        columns_ = f.size();
        if (headingRow(run) != [&] {
                std::string h = f[0];
                for (std::size_t i = 1; i < f.size(); ++i)
                    h += "," + f[i];
                return h;
            }())
            refuse(line_, "the heading row has unknown columns");
    }

    // Keeps the line itself as the row's text, so that writing the table again reproduces it
    // unchanged. The variable columns are not parsed: c starts after index and the variables, so
    // with two variables QU is f[3].
    ResultRow readRow(std::string_view l, const RunDescription& run) const {
        const std::vector<std::string> f = split(l);
        if (f.size() != columns_)
            refuse(line_, "a row has " + std::to_string(f.size()) + " fields, the heading " +
                              std::to_string(columns_));
        ResultRow row;
        row.text = std::string(l);
        row.index = static_cast<std::size_t>(number(f[0]));
        std::size_t c = 1 + run.variables.size();
        row.outcome.QU = optional(f[c++]);
        row.outcome.designCapacity = optional(f[c++]);
        if (run.lengthColumn)
            row.outcome.length = optional(f[c++]);
        if (run.movementColumn)
            row.outcome.movement = optional(f[c++]);
        // Code is always the last field; it is parsed as a number and then truncated to int.
        row.outcome.code = static_cast<int>(number(f[c]));
        return row;
    }

    std::string_view text_;
    int line_ = 0;
    std::size_t columns_ = 0;
};

} // namespace

// Without a precision argument, std::to_chars gives the shortest text that parses back to the same
// double, for example "0.1" for 0.1; if the conversion reports an error, the result is the empty
// string.
std::string exactNumber(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Block k covers the indices from floor(n(k-1)/N) up to, but not including, floor(nk/N), so
// consecutive blocks meet without gap or overlap and their sizes differ by at most one. For n =
// 103 and N = 4 the boundaries are 0, 25, 51, 77 and 103, so shard 2 starts at 25 and holds 26
// realisations.
CampaignBlock shardBlock(std::size_t realisations, const Shard& shard) {
    const auto boundary = [&](int k) { return realisations * static_cast<std::size_t>(k) / static_cast<std::size_t>(shard.of); };
    return {boundary(shard.number - 1), boundary(shard.number) - boundary(shard.number - 1), 0};
}

// Builds the row's text exactly as it will be written: index, then the realisation's values, then
// the outputs in outputColumns' order, so rows written here and rows read by readRow carry
// identical text.
ResultRow resultRow(const Realisation& realisation, const RunDescription& run) {
    ResultRow row{realisation.index, realisation.outcome, std::to_string(realisation.index)};
    for (double v : realisation.values)
        row.text += "," + exactNumber(v);
    const Outcome& o = realisation.outcome;
    row.text += "," + optionalNumber(o.QU) + "," + optionalNumber(o.designCapacity);
    if (run.lengthColumn)
        row.text += "," + optionalNumber(o.length);
    if (run.movementColumn)
        row.text += "," + optionalNumber(o.movement);
    row.text += "," + std::to_string(o.code);
    return row;
}

// Rows are written in the order passed; the realisations line comes from the run and is not
// checked against the number of rows.
std::string resultTableText(const RunDescription& run, const std::vector<ResultRow>& rows) {
    std::string text = descriptionLines(run) + headingRow(run) + "\n";
    for (const ResultRow& row : rows)
        text += row.text + "\n";
    return text;
}

ResultTable readResultTable(std::string_view text) {
    return TableParser(text).parse();
}

ResultTable mergeResultTables(std::vector<ResultTable> shards) {
    if (shards.empty())
        throw std::runtime_error("no tables to merge");
    ResultTable merged;
    merged.run = shards.front().run;
    merged.run.shard.reset();
    for (ResultTable& shard : shards) {
        shard.run.shard.reset();
        // The shard entry is already cleared on both sides, so tables match only when the rest of
        // the written description and the heading are identical.
        if (descriptionLines(shard.run) + headingRow(shard.run) != descriptionLines(merged.run) + headingRow(merged.run))
            throw std::runtime_error("the tables are of different runs (project, variables, seed or load differ)");
        for (ResultRow& row : shard.rows)
            merged.rows.push_back(std::move(row));
    }
    // stable_sort keeps repeated indices next to each other. After sorting, position i must hold
    // index i, so a smaller index means a repeat and a larger one means i is missing. Shards 1 and
    // 3 of 12 give indices 0 to 3 and 8 to 11; position 4 then holds 8, so realisation 4 is
    // reported missing.
    std::stable_sort(merged.rows.begin(), merged.rows.end(),
                     [](const ResultRow& a, const ResultRow& b) { return a.index < b.index; });
    for (std::size_t i = 0; i < merged.rows.size(); ++i)
        if (merged.rows[i].index != i)
            throw std::runtime_error(merged.rows[i].index < i
                                         ? "realisation " + std::to_string(merged.rows[i].index) + " is in two tables"
                                         : "realisation " + std::to_string(i) + " is in no table");
    // Catches rows missing at the end, which the loop cannot see: shards 1 and 2 of 3 give indices
    // 0 to 7 in order, and with 12 realisations expected the first absent one, 8, is named.
    if (merged.rows.size() != merged.run.realisations)
        throw std::runtime_error("realisation " + std::to_string(merged.rows.size()) + " is in no table");
    return merged;
}

} // namespace qarvo::reliability
