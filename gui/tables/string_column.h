// TStringColumn: a free text per row.
#pragma once

#include "value_column.h"

// Keeps one QString per row through TValueColumn. Its width comes from the public MinimumWidth
// field, so it can be changed after construction.
class TStringColumn : public TValueColumn<TStringColumn, QString> {
public:
    explicit TStringColumn(QStringList heading, QString defaultValue = {},
                           double minimumWidthInches = 1.0);

    Kind kind() const override { return Kind::String; }
    double minimumWidthInches() const override { return MinimumWidth; }
    QString stringValue(int row) const override { return value(row); }

    // Read by minimumWidthInches; the constructor's default is 1.
    double MinimumWidth; // inches

protected:
    void setStringValue(int row, const QString& text) override { store(row, text); }
};
