/*
 * Keeps one owned sub-table per row and decides which template each row copies, either from a
 * single identifier or from one identifier per enumeration value. New rows start as null until the
 * owning table fills them, and unit changes are passed into each sub-table that exists.
 */
#include "table_column.h"

#include "grid_table.h"

TTableColumn::TTableColumn(QStringList heading, int templateIdentifier)
    : TColumn(std::move(heading)), fTemplates{templateIdentifier}, fTemplatePerValue(false) {}

TTableColumn::TTableColumn(QStringList heading, std::vector<int> templatePerValue)
    : TColumn(std::move(heading)), fTemplates(std::move(templatePerValue)),
      fTemplatePerValue(true) {}

TTableColumn::~TTableColumn() = default;

std::unique_ptr<TColumn> TTableColumn::cloneDefinition() const {
    // Copies the definition only: the sub-tables stay behind, and the copy starts with no rows.
    auto copy = fTemplatePerValue ? std::make_unique<TTableColumn>(Heading, fTemplates)
                                  : std::make_unique<TTableColumn>(Heading, fTemplates.front());
    copy->Visible = Visible;
    copy->SameGroup = SameGroup;
    return copy;
}

TGridTable* TTableColumn::tableValue(int row) const {
    return fTables.at(static_cast<std::size_t>(row)).get();
}

// Example with the identifiers {1,...,7,31,32}: the value 8 gives 31, the values 0 and 10 give 0,
// and no value at all counts as 1.
int TTableColumn::templateIdentifier(std::optional<int> value, bool hardwired) const {
    if (fTemplatePerValue) {
        const int k = value.value_or(1);
        return k >= 1 && k <= static_cast<int>(fTemplates.size())
                   ? fTemplates[static_cast<std::size_t>(k - 1)]
                   : 0;
    }
    // With a single identifier, an enumeration value k gives k itself unless the table is
    // hardwired.
    return value && !hardwired ? *value : fTemplates.front();
}

void TTableColumn::setTableValue(int row, std::unique_ptr<TGridTable> table) {
    fTables.at(static_cast<std::size_t>(row)) = std::move(table);
}

void TTableColumn::insertRows(int row, int count) {
    for (int i = 0; i < count; ++i)
        fTables.insert(fTables.begin() + row, nullptr);
}

void TTableColumn::removeRows(int row, int count) {
    fTables.erase(fTables.begin() + row, fTables.begin() + row + count);
}

void TTableColumn::changeUnits(UnitSystem, UnitSystem to) {
    for (const auto& table : fTables)
        if (table)
            table->SetUnits(to);
}
