/*
 * Reads the CSV variable table into VariableRows, recording a TableFault for every bad field
 * rather than stopping at the first. readVariableTable walks the text line by line, counting every
 * line so that faults carry file line numbers. It skips blank and # lines and a single heading
 * allowed only before the first row, and hands each other line's trimmed, unquoted fields to
 * readRow. readRow binds a RowReader to that line and the shared fault list; each read method
 * fills one VariableRow field, and the row is kept only when every read succeeded.
 */
#include "variable_table.h"

#include "text_fields.h"

#include "rules/number_grammar.h"

#include <cmath>

namespace qarvo::reliability {

std::string faultText(const TableFault& fault) {
    std::string text = "line " + std::to_string(fault.line);
    // Column 0 means the whole line, so the column is left out of the text.
    if (fault.column > 0)
        text += ", column " + std::to_string(fault.column);
    return text + ": " + fault.message;
}

namespace {

// Columns are 1-based field positions; kCovColumn and kMaxColumn also bound the field count at 4
// and 6.
constexpr int kLayerColumn = 1;
constexpr int kParameterColumn = 2;
constexpr int kDistributionColumn = 3;
constexpr int kCovColumn = 4;
constexpr int kMinColumn = 5;
constexpr int kMaxColumn = 6;

using rules::trimmed;

// The fields of one line, each trimmed and unquoted.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields = fieldsAtCommas(line);
    for (std::string_view& field : fields) {
        field = trimmed(field);
        // Quotes come off only after splitting, so a comma inside quotes still splits the field.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = trimmed(field.substr(1, field.size() - 2));
    }
    return fields;
}

bool isHeading(const std::vector<std::string_view>& fields) {
    // Matches 'layer' with its first letter in either case and the rest all lower or all upper:
    // 'Layer' and 'LAYER' pass, 'LaYeR' does not.
    return !fields.empty() && fields[0].size() == 5 && (fields[0][0] == 'l' || fields[0][0] == 'L') &&
           (fields[0].substr(1) == "ayer" || fields[0].substr(1) == "AYER");
}

class RowReader {
public:
    RowReader(int line, std::vector<TableFault>& faults) : line_(line), faults_(faults) {}

    // Returns false so that a read method can record a fault and fail in one return statement.
    bool fault(int column, std::string message) {
        faults_.push_back({line_, column, std::move(message)});
        return false;
    }

    bool readLayer(std::string_view text, VariableRow& row) {
        // An empty layer and * both leave the layer at 0; readParameter tells them apart through
        // its empty flag.
        if (text.empty() || text == "*")
            return true;
        const std::optional<double> value = numberIn(text);
        // Only integrality is checked, so '2.0' or '2e0' reads as layer 2 while '1.5' fails.
        if (!value || *value != std::floor(*value) || *value < 1 || *value > input::kMaxLayers)
            return fault(kLayerColumn, "the layer '" + std::string(text) + "' must be a layer number from 1 to " +
                                           std::to_string(input::kMaxLayers) + ", or * for every layer");
        row.layer = static_cast<int>(*value);
        return true;
    }

    bool readParameter(std::string_view text, bool layerEmpty, VariableRow& row) {
        row.parameter = findParameter(text);
        if (!row.parameter)
            return fault(kParameterColumn, "unknown parameter '" + std::string(text) + "'; the parameters are " +
                                               parameterNames());
        // Relies on readLayer having run: a project value needs layer 0, from an empty field or *,
        // while a layer parameter needs a non-empty layer field, which may be *.
        if (isProjectValue(*row.parameter) && row.layer != 0)
            return fault(kLayerColumn, std::string("the ") + row.parameter->name +
                                           " is a value of the project, not of a layer: leave the layer empty");
        if (!isProjectValue(*row.parameter) && layerEmpty)
            return fault(kLayerColumn, std::string("name the layer of ") + row.parameter->name +
                                           ", or * for every layer");
        return true;
    }

    bool readDistribution(std::string_view text, VariableRow& row) {
        if (parseDistributionKind(text, row.distribution))
            return true;
        return fault(kDistributionColumn,
                     "unknown distribution '" + std::string(text) + "'; it must be normal, lognormal or uniform");
    }

    bool readCov(std::string_view text, VariableRow& row) {
        const std::optional<double> value = numberIn(text);
        // A COV of 0 is accepted, and there is no upper limit.
        if (!value || *value < 0.0)
            return fault(kCovColumn, "the coefficient of variation '" + std::string(text) +
                                         "' must be a number of 0 or more (0.3 for 30 %)");
        row.cov = *value;
        return true;
    }

    bool readBound(std::string_view text, int column, std::optional<double>& bound) {
        if (text.empty())
            return true;
        // A bad bound leaves the optional empty as well as recording the fault.
        bound = numberIn(text);
        if (!bound)
            return fault(column, std::string("the ") + (column == kMinColumn ? "minimum" : "maximum") + " '" +
                                     std::string(text) + "' must be a number, or empty for no bound");
        return true;
    }

private:
    int line_;
    std::vector<TableFault>& faults_;
};

void readRow(int line, const std::vector<std::string_view>& fields, VariableTableRead& read) {
    RowReader reader(line, read.faults);
    if (fields.size() < kCovColumn || fields.size() > kMaxColumn) {
        reader.fault(0, "a variable has 4 to 6 fields (layer, parameter, distribution, cov, min, max), this line " +
                            std::to_string(fields.size()));
        return;
    }
    // Gives an empty field for the minimum and maximum columns that a 4- or 5-field line lacks.
    const auto field = [&](int column) {
        return column <= static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(column - 1)]
                                                         : std::string_view();
    };
    VariableRow row;
    row.line = line;
    bool ok = reader.readLayer(field(kLayerColumn), row);
    // The parameter is read only after a good layer, because its checks use row.layer; the reads
    // below put '&& ok' last so they run even after a fault and report every bad field of the
    // line.
    ok = ok && reader.readParameter(field(kParameterColumn), field(kLayerColumn).empty(), row);
    ok = reader.readDistribution(field(kDistributionColumn), row) && ok;
    ok = reader.readCov(field(kCovColumn), row) && ok;
    ok = reader.readBound(field(kMinColumn), kMinColumn, row.min) && ok;
    ok = reader.readBound(field(kMaxColumn), kMaxColumn, row.max) && ok;
    // Equal bounds fail as well, so '5, 5' is refused.
    if (ok && row.min && row.max && *row.min >= *row.max)
        ok = reader.fault(kMaxColumn, "the maximum must be above the minimum");
    if (ok)
        read.rows.push_back(row);
}

} // namespace

VariableTableRead readVariableTable(std::string_view text) {
    VariableTableRead read;
    int line = 0;
    bool headingAllowed = true;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") // a byte-order mark that spreadsheets write
        text.remove_prefix(3);
    while (!text.empty()) {
        // The line is counted before any skip, which keeps the count in step with the file's
        // lines.
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view content = trimmed(text.substr(0, end));
        // A last line without a newline is taken whole and empties the text, ending the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (content.empty() || content.front() == '#')
            continue;
        const std::vector<std::string_view> fields = fieldsOf(content);
        if (headingAllowed && isHeading(fields)) {
            headingAllowed = false;
            continue;
        }
        // The first line that is neither skipped nor a heading ends the chance of a heading, so a
        // heading-like line further down is read as a row and faults.
        headingAllowed = false;
        readRow(line, fields, read);
    }
    if (read.rows.empty() && read.faults.empty())
        read.faults.push_back({line > 0 ? line : 1, 0, "the table names no variable"});
    return read;
}

} // namespace qarvo::reliability
