// TEnumColumn: a choice among named values per row, held as the 1-based
// index of the name (a new row holds 1). In the layer table the first
// column is one, and its value selects the row's parameter table template.
#pragma once

#include "value_column.h"

class TEnumColumn : public TValueColumn<TEnumColumn, int> {
public:
    TEnumColumn(QStringList heading, QStringList names);

    Kind kind() const override { return Kind::Enumeration; }
    double minimumWidthInches() const override { return 1.5; }
    int intValue(int row) const override { return value(row); }

    QStringList Names;

protected:
    void setIntValue(int row, int index) override { store(row, index); }
};
