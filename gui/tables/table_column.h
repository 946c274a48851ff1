// TTableColumn: a whole sub-table per row, a copy of a template table named
// by its identifier. Identifiers are resolved when a row's table is made, so
// a template may be defined after the table that names it.
//
// Two ways to name templates:
// - one identifier: with an enumeration first column, the value k selects
//   the table with identifier k, unless the table's HardwiredButton is set,
//   in which case every value uses the identifier; without an enumeration
//   first column the identifier is used;
// - one identifier per enumeration value: the value k selects the k-th.
#pragma once

#include "column.h"

#include <optional>
#include <vector>

class TTableColumn : public TColumn {
public:
    TTableColumn(QStringList heading, int templateIdentifier);
    TTableColumn(QStringList heading, std::vector<int> templatePerValue);
    ~TTableColumn() override;

    Kind kind() const override { return Kind::Table; }
    std::unique_ptr<TColumn> cloneDefinition() const override;
    int rowCount() const override { return static_cast<int>(fTables.size()); }
    double minimumWidthInches() const override { return 2.0; }
    TGridTable* tableValue(int row) const override;

    // The identifier of the template for a row whose enumeration first
    // column holds `value` (none without such a column); 0 when the value
    // names no template.
    int templateIdentifier(std::optional<int> value, bool hardwired) const;

protected:
    void setTableValue(int row, std::unique_ptr<TGridTable> table) override;
    void insertRows(int row, int count) override;
    void removeRows(int row, int count) override;
    // Each sub-table converts its own values, if its system differs.
    void changeUnits(UnitSystem from, UnitSystem to) override;

private:
    std::vector<int> fTemplates;
    bool fTemplatePerValue;
    std::vector<std::unique_ptr<TGridTable>> fTables;
};
