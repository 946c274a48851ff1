/*
 * Builds an enumeration column whose new rows hold index 1.
 */
#include "enum_column.h"

TEnumColumn::TEnumColumn(QStringList heading, QStringList names)
    : TValueColumn(std::move(heading), 1), Names(std::move(names)) {}
