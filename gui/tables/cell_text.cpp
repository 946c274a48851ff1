/*
 * Converts between grid table cells and the text their editor shows: cellText formats a cell, and
 * readCell turns typed text into a CellValue or a Refusal, which cellTextRefusal only reports and
 * commitCellText also stores. Numeric text is evaluated by validateEntry, after which integer and
 * enumeration columns require a whole number in range. String columns take the text as it is, and
 * sub-table columns yield nothing to store.
 */
#include "cell_text.h"

#include "entry_validation.h"
#include "enum_column.h"
#include "general_format.h"
#include "grid_table.h"
#include "int_column.h"

#include <cmath>
#include <variant>

namespace {

constexpr int kShownDigits = 8;
// A value this close to a whole number is taken as that number, so that
// "0.3/0.1" gives 3.
constexpr double kWholeTolerance = 1e-10;

// The message that refuses a cell's text.
struct Refusal {
    QString message;
};
// What a cell's text reads as: nothing for a sub-table cell.
using CellValue = std::variant<std::monostate, int, double, QString>;

// Text that is empty or only whitespace is refused before evaluation; otherwise validateEntry with
// default limits must both succeed and produce a value.
std::variant<double, Refusal> numberOf(const QString& text, const QLocale& locale) {
    if (text.trimmed().isEmpty())
        return Refusal{"Entry cannot be blank."};
    const TEntryCheck check = validateEntry(text, TEntryLimits{}, locale);
    if (!check.OK || !check.Value)
        return Refusal{text + " is not a valid number."};
    return *check.Value;
}

// Example: 2.99999999999 lies within 1e-10 of 3 and counts as whole, while 2.999 does not.
bool isWhole(double value) {
    return std::fabs(value - std::nearbyint(value)) <= kWholeTolerance;
}

std::variant<CellValue, Refusal> wholeNumberIn(double value, qint64 minValue, qint64 maxValue,
                                               const char* notWhole) {
    if (!isWhole(value))
        return Refusal{notWhole};
    // Rounding comes before the range check, so 4.99999999999 against a maximum of 4 is taken as 5
    // and refused.
    const double whole = std::nearbyint(value);
    if (whole < static_cast<double>(minValue) || whole > static_cast<double>(maxValue))
        return Refusal{QString("Entry must be between %1 and %2.").arg(minValue).arg(maxValue)};
    return CellValue(static_cast<int>(whole));
}

std::variant<CellValue, Refusal> valueFor(const TColumn& column, double number) {
    switch (column.kind()) {
    case TColumn::Kind::Integer: {
        const auto& c = static_cast<const TIntColumn&>(column);
        return wholeNumberIn(number, c.MinValue, c.MaxValue, "Entry must be an integer.");
    }
    case TColumn::Kind::Enumeration: {
        const auto& c = static_cast<const TEnumColumn&>(column);
        // Enumeration indexes run from 1 to the number of names: with three names, 2 is accepted
        // and 0 or 4 are refused with "Entry must be between 1 and 3.".
        return wholeNumberIn(number, 1, c.Names.size(), "Value must be an integer.");
    }
    // From readCell only float columns reach this case, and they keep the evaluated number
    // unchanged.
    default:
        return CellValue(number);
    }
}

std::variant<CellValue, Refusal> readCell(const TColumn& column, const QString& text,
                                          const QLocale& locale) {
    switch (column.kind()) {
    case TColumn::Kind::String:
        return CellValue(text);
    // A sub-table cell reads as the empty monostate, which store ignores, so committing text to it
    // changes nothing.
    case TColumn::Kind::Table:
        return CellValue();
    default:
        break;
    }
    const std::variant<double, Refusal> number = numberOf(text, locale);
    if (const Refusal* refusal = std::get_if<Refusal>(&number))
        return *refusal;
    return valueFor(column, std::get<double>(number));
}

// Every write goes through the table's setters, so row groups, sub-table refresh and cell
// notifications apply as for any other edit.
void store(TGridTable& table, int column, int row, const CellValue& value) {
    if (const int* i = std::get_if<int>(&value))
        table.SetIntValue(column, row, *i);
    else if (const double* d = std::get_if<double>(&value))
        table.SetFloatValue(column, row, *d);
    else if (const QString* s = std::get_if<QString>(&value))
        table.SetStringValue(column, row, *s);
}

} // namespace

QString cellText(const TGridTable& table, int column, int row, const QLocale& locale) {
    switch (table.Column(column).kind()) {
    case TColumn::Kind::Enumeration:
    case TColumn::Kind::Integer:
        return QString::number(table.GetIntValue(column, row));
    case TColumn::Kind::Float:
        return formatGeneral(table.GetFloatValue(column, row), kShownDigits, locale);
    case TColumn::Kind::String:
        return table.GetStringValue(column, row);
    case TColumn::Kind::Table:
        break;
    }
    return {};
}

std::optional<QString> cellTextRefusal(const TGridTable& table, int column, const QString& text,
                                       const QLocale& locale) {
    // Reads the text exactly as commitCellText does and gives the same message, but stores
    // nothing.
    const std::variant<CellValue, Refusal> read = readCell(table.Column(column), text, locale);
    if (const Refusal* refusal = std::get_if<Refusal>(&read))
        return refusal->message;
    return std::nullopt;
}

std::optional<QString> commitCellText(TGridTable& table, int column, int row, const QString& text,
                                      const QLocale& locale) {
    const std::variant<CellValue, Refusal> read = readCell(table.Column(column), text, locale);
    if (const Refusal* refusal = std::get_if<Refusal>(&read))
        return refusal->message;
    // Storing happens only after the whole text has been read and accepted, so a refused text
    // leaves the cell as it was.
    store(table, column, row, std::get<CellValue>(read));
    return std::nullopt;
}
