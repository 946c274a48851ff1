// TIntColumn: a whole number per row, with the range the editor accepts.
#pragma once

#include "value_column.h"

#include <limits>

// Keeps one int per row through TValueColumn's store and value.
class TIntColumn : public TValueColumn<TIntColumn, int> {
public:
    explicit TIntColumn(QStringList heading, int defaultValue = 0,
                        int minValue = std::numeric_limits<int>::min(),
                        int maxValue = std::numeric_limits<int>::max());

    Kind kind() const override { return Kind::Integer; }
    double minimumWidthInches() const override { return 0.5; }
    int intValue(int row) const override { return value(row); }

    // Together with MaxValue, this defaults to the whole int range.
    int MinValue;
    int MaxValue;

protected:
    // Hands the value to store without comparing it to MinValue or MaxValue here.
    void setIntValue(int row, int newValue) override { store(row, newValue); }
};
