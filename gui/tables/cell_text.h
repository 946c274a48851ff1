// A grid table cell as text, the way its editor shows it and reads it back.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class TGridTable;

// Integers and enumeration indexes as decimal text, reals in the general
// format with 8 significant digits, texts unchanged; empty for a sub-table.
QString cellText(const TGridTable& table, int column, int row, const QLocale& locale = QLocale());

// The message that refuses the text for the column, as commitCellText gives
// it; nothing when the text would be stored.
std::optional<QString> cellTextRefusal(const TGridTable& table, int column, const QString& text,
                                       const QLocale& locale = QLocale());

// Stores the text typed into a cell. Numbers may be written as expressions
// ("2*12.5"). Returns the message that refuses the text, keeping the cell's
// value: "Entry cannot be blank.", the text followed by " is not a valid
// number.", for integer columns "Entry must be an integer." and "Entry must
// be between MIN and MAX.", for enumerations "Value must be an integer." and
// the range of the names' indexes. Texts are taken as they are.
std::optional<QString> commitCellText(TGridTable& table, int column, int row, const QString& text,
                                      const QLocale& locale = QLocale());
