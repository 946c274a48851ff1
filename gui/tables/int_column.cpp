/*
 * Builds an integer column from its heading, default value and editor range.
 */
#include "int_column.h"

TIntColumn::TIntColumn(QStringList heading, int defaultValue, int minValue, int maxValue)
    : TValueColumn(std::move(heading), defaultValue), MinValue(minValue), MaxValue(maxValue) {}
