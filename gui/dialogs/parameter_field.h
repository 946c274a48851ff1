// TParameterField: one line of the soil parameters dialog: a value of the
// layer's parameter table at the top of the layer and at its bottom, with
// the label naming it and its unit beside the top control. A value is typed
// into a numeric entry; an index is picked from a list.
#pragma once

#include "rules/value_ranges.h"

#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class TDataEdit;
class TGridTable;

enum class TFieldKind {
    Real,  // a real number
    Count, // a whole number (blow counts): typed as a number, stored rounded
    Index, // an index 1..4 picked from a list; 0 when none is picked
};

struct TSoilField {
    QString caption;
    QString units; // unit string, empty for none
    int column;    // of the parameter table
    // The row of the range table the engine checks the value by; none where
    // the dialog lets the engine alone refuse a value (a negative Ko, which
    // the Ko method's own check on closing lets through).
    std::optional<qarvo::rules::Field> range;
    TFieldKind kind = TFieldKind::Real;
    bool shown = true;
};

class TParameterField {
public:
    // Lays the field out in line `row` of `grid`: label, top, bottom.
    TParameterField(TSoilField definition, QGridLayout& grid, int row);

    const TSoilField& Definition() const { return fDefinition; }
    void Load(const TGridTable& parameters);
    void Store(TGridTable& parameters) const;
    void CopyTopToBottom();
    void SetEnabled(bool enabled);
    // Sets both numbers to 0.
    void Clear();
    // The numbers at the top and at the bottom (fields with entries).
    double Top() const;
    double Bottom() const;

private:
    static constexpr int kTop = 0;
    static constexpr int kBottom = 1;

    void loadEntry(TDataEdit& entry, const TGridTable& parameters, int row) const;
    void storeEntry(const TDataEdit& entry, TGridTable& parameters, int row) const;

    TSoilField fDefinition;
    std::array<TDataEdit*, 2> fEntries{};
    std::array<QComboBox*, 2> fLists{};
};
