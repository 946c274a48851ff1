/*
 * Builds a text column with its default text and minimum width in inches.
 */
#include "string_column.h"

TStringColumn::TStringColumn(QStringList heading, QString defaultValue, double minimumWidthInches)
    : TValueColumn(std::move(heading), std::move(defaultValue)), MinimumWidth(minimumWidthInches) {}
