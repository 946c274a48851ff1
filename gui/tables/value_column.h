// TValueColumn: what the columns holding one plain value per row share:
// the values, the default a new row starts with, and a definition copy
// without rows. `Derived` is the concrete column kind.
#pragma once

#include "column.h"

#include <memory>
#include <vector>

template <typename Derived, typename Value> class TValueColumn : public TColumn {
public:
    TValueColumn(QStringList heading, Value defaultValue)
        : TColumn(std::move(heading)), Default(std::move(defaultValue)) {}

    std::unique_ptr<TColumn> cloneDefinition() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        static_cast<TValueColumn&>(*copy).fValues.clear();
        return copy;
    }

    int rowCount() const override { return static_cast<int>(fValues.size()); }

    Value Default; // the value of a new row

protected:
    const Value& value(int row) const { return fValues.at(static_cast<std::size_t>(row)); }
    void store(int row, Value value) {
        fValues.at(static_cast<std::size_t>(row)) = std::move(value);
    }

    void insertRows(int row, int count) override {
        fValues.insert(fValues.begin() + row, static_cast<std::size_t>(count), Default);
    }
    void removeRows(int row, int count) override {
        fValues.erase(fValues.begin() + row, fValues.begin() + row + count);
    }

    std::vector<Value> fValues;
};
