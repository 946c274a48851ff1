/*
 * A grid table owns typed columns of equal length, growing and shrinking them in row groups within
 * minimum and maximum limits. Table-kind columns hold sub-tables copied from templates in
 * TTableRegistry, chosen per row by the enumeration in column 0 and rebuilt when that value
 * changes. Sub-tables are numbered by row and keep a pointer to their owner for captions and
 * change signals. Each cell write passes through setCell, which widens it to the whole row group
 * for SameGroup columns and emits cellChange per row, while structural changes emit majorChange.
 */
#include "grid_table.h"

#include "grid_table_error.h"
#include "table_column.h"
#include "table_registry.h"

#include <algorithm>

namespace {

void checkAtLeastOne(int value) {
    if (value <= 0)
        throw EGridTableError("Value must be greater than 0");
}

} // namespace

// The table registers itself on construction and keeps the identifier it is given; the destructor
// removes that entry.
TGridTable::TGridTable(QObject* owner)
    : QObject(owner), fIdentifier(TTableRegistry::instance().add(this)) {}

// Copies the template's settings and column definitions but no rows, then fills up to the minimum
// row count, which also builds the copy's own sub-tables. HardwiredButton and the owner are set
// before that step because newSubTable uses them. Without an owner the copy starts in English
// units.
std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable* ownerTable, const TGridTable& source,
                                                   int id) {
    auto copy = std::make_unique<TGridTable>();
    copy->fOwnerTable = ownerTable;
    copy->fID = id;
    copy->fUnits = ownerTable ? ownerTable->fUnits : UnitSystem::English;
    copy->Caption = source.Caption;
    copy->Comments = source.Comments;
    copy->TopLeft = source.TopLeft;
    copy->HelpPicture = source.HelpPicture;
    copy->HardwiredButton = source.HardwiredButton;
    copy->fMinRows = source.fMinRows;
    copy->fMaxRows = source.fMaxRows;
    copy->fRowGroup = source.fRowGroup;
    for (const auto& column : source.fColumns)
        copy->addColumn(column->cloneDefinition());
    copy->SetRowCount(copy->fMinRows);
    return copy;
}

TGridTable::~TGridTable() {
    // What is attached to the table (the controller of its editor) works on
    // its columns, so it goes before them.
    const QObjectList attached = children();
    qDeleteAll(attached);
    TTableRegistry::instance().remove(fIdentifier);
}

QString TGridTable::EditorCaption() const {
    QString rowNumbers;
    // Example: a sub-table numbered 2 inside the sub-table of row 5 of a top table gives "Caption
    // 5 2", while a top table gives "Caption ".
    for (const TGridTable* t = this; t->fOwnerTable; t = t->fOwnerTable)
        rowNumbers.prepend(" " + QString::number(t->fID));
    return Caption + " " + rowNumbers;
}

void TGridTable::SetIdentifier(int identifier) {
    if (identifier == fIdentifier)
        return;
    TTableRegistry& registry = TTableRegistry::instance();
    // A table already registered under the requested identifier receives this table's old one, and
    // the registry exchanges the two entries.
    if (TGridTable* holder = registry.find(identifier))
        holder->fIdentifier = fIdentifier;
    registry.exchange(fIdentifier, identifier);
    fIdentifier = identifier;
}

void TGridTable::SetMinRows(int rows) {
    checkAtLeastOne(rows);
    fMinRows = rows;
}

void TGridTable::SetRowGroup(int rows) {
    checkAtLeastOne(rows);
    fRowGroup = rows;
}

void TGridTable::SetRowCount(int rows) {
    // Negative counts clamp to zero, and rows are always added or removed at the end.
    rows = std::max(rows, 0);
    if (rows > fRowCount)
        insertRows(fRowCount, rows - fRowCount);
    else if (rows < fRowCount)
        removeRows(rows, fRowCount - rows);
}

void TGridTable::AddRowGroup() {
    insertRows(fRowCount, fRowGroup);
}

void TGridTable::InsertRowGroup(int row) {
    // row may equal the row count to insert after the last group; otherwise it must exist, and
    // insertion happens at the group start for that row.
    if (row != fRowCount)
        checkRow(row);
    insertRows(groupStart(row), fRowGroup);
}

void TGridTable::DeleteRowGroup(int row) {
    checkRow(row);
    const int first = groupStart(row);
    // The last group may be short, so no more rows are removed than remain from its start.
    removeRows(first, std::min(fRowGroup, fRowCount - first));
}

bool TGridTable::CanAddRowGroup() const {
    // A maximum of zero or less means no limit. Example: with 6 rows, a group of 2 and a maximum
    // of 8, one more group fits.
    return fMaxRows <= 0 || fRowCount + fRowGroup <= fMaxRows;
}

bool TGridTable::CanDeleteRowGroup() const {
    // Example: with a group of 2 and a minimum of 2, four rows allow a deletion and three do not.
    return fRowCount - fRowGroup >= fMinRows;
}

int TGridTable::GetIntValue(int column, int row) const {
    checkRow(row);
    return Column(column).intValue(row);
}

void TGridTable::SetIntValue(int column, int row, int value) {
    setCell(column, row, [&](TColumn& c, int r) {
        // The old value is read before the write, so that the row's sub-tables are rebuilt only
        // when the kind actually changes.
        const bool kindChanges = isKindColumn(column) && c.intValue(r) != value;
        c.setIntValue(r, value);
        if (kindChanges)
            fillSubTables(r, 1);
    });
}

double TGridTable::GetFloatValue(int column, int row) const {
    checkRow(row);
    return Column(column).floatValue(row);
}

void TGridTable::SetFloatValue(int column, int row, double value) {
    setCell(column, row, [&](TColumn& c, int r) { c.setFloatValue(r, value); });
}

QString TGridTable::GetStringValue(int column, int row) const {
    checkRow(row);
    return Column(column).stringValue(row);
}

void TGridTable::SetStringValue(int column, int row, const QString& value) {
    setCell(column, row, [&](TColumn& c, int r) { c.setStringValue(r, value); });
}

TGridTable* TGridTable::GetDataValue(int column, int row) const {
    checkRow(row);
    return Column(column).tableValue(row);
}

void TGridTable::SetUnits(UnitSystem units) {
    // Symbolic is kept as SI. Columns convert from the current system before fUnits is updated, so
    // each conversion sees the right from and to.
    if (units == UnitSystem::Symbolic)
        units = UnitSystem::SI;
    for (const auto& column : fColumns)
        column->changeUnits(fUnits, units);
    fUnits = units;
    emit majorChange();
}

bool TGridTable::GetChanged() const {
    const std::vector<TGridTable*> tables = subTables();
    // Recurses through subTables, so an edit at any depth counts.
    return fChanged ||
           std::any_of(tables.begin(), tables.end(), [](TGridTable* t) { return t->GetChanged(); });
}

void TGridTable::SetChanged() {
    fChanged = true;
    // Only this table's flag is set, but edited is emitted on every owner up the chain, so a top
    // table hears of edits in nested sub-tables.
    for (TGridTable* table = this; table; table = table->fOwnerTable)
        emit table->edited();
}

void TGridTable::ResetChanged() {
    fChanged = false;
    for (TGridTable* table : subTables())
        table->ResetChanged();
}

void TGridTable::addColumn(std::unique_ptr<TColumn> column) {
    // The new column is padded to the current row count before joining, so all columns stay the
    // same length; a table column then receives its sub-tables.
    column->insertRows(0, fRowCount);
    fColumns.push_back(std::move(column));
    fillSubTables(0, fRowCount);
    emit majorChange();
}

// The columns grow and fRowCount is raised before the sub-table steps, so that these steps see the
// new rows. Example: inserting 2 rows at row 1 moves a sub-table from row 1 to row 3 and renumbers
// it 4.
void TGridTable::insertRows(int row, int count) {
    for (const auto& column : fColumns)
        column->insertRows(row, count);
    fRowCount += count;
    fillSubTables(row, count);
    renumberSubTables(row + count);
    emit majorChange();
}

void TGridTable::removeRows(int row, int count) {
    for (const auto& column : fColumns)
        column->removeRows(row, count);
    fRowCount -= count;
    // Sub-tables below the removed rows are renumbered to their new positions.
    renumberSubTables(row);
    emit majorChange();
}

TGridTable::RowRange TGridTable::rowsSetBy(const TColumn& column, int row) const {
    if (!column.SameGroup)
        return {row, row + 1};
    const int first = groupStart(row);
    // The range is half-open; for a SameGroup column it spans the row's whole group, cut off at
    // the last row.
    return {first, std::min(first + fRowGroup, fRowCount)};
}

template <typename Set> void TGridTable::setCell(int column, int row, Set set) {
    // An invalid row throws before any value is changed.
    checkRow(row);
    TColumn& c = Column(column);
    const RowRange rows = rowsSetBy(c, row);
    for (int r = rows.first; r < rows.end; ++r) {
        set(c, r);
        emit cellChange(column, r);
    }
}

void TGridTable::checkRow(int row) const {
    if (row < 0 || row >= fRowCount)
        throw EGridTableError(QString("Row %1 not in valid range").arg(row));
}

bool TGridTable::isKindColumn(int column) const {
    // Only column 0 can select templates, and only when it is an enumeration.
    return column == 0 && Column(0).kind() == TColumn::Kind::Enumeration;
}

std::optional<int> TGridTable::kindValue(int row) const {
    if (fColumns.empty() || !isKindColumn(0))
        return std::nullopt;
    return Column(0).intValue(row);
}

void TGridTable::fillSubTables(int firstRow, int count) {
    for (const auto& column : fColumns) {
        if (column->kind() != TColumn::Kind::Table)
            continue;
        const auto& tableColumn = static_cast<const TTableColumn&>(*column);
        for (int row = firstRow; row < firstRow + count; ++row)
            column->setTableValue(row, newSubTable(tableColumn, row));
    }
}

std::unique_ptr<TGridTable> TGridTable::newSubTable(const TTableColumn& column, int row) {
    // The column derives the template identifier from the row's kind (none without a kind column)
    // and HardwiredButton; if nothing is registered under it, the cell stays empty.
    const int identifier = column.templateIdentifier(kindValue(row), HardwiredButton);
    const TGridTable* source = TTableRegistry::instance().find(identifier);
    return source ? CreateCopy(this, *source, row + 1) : nullptr;
}

void TGridTable::renumberSubTables(int firstRow) {
    for (const auto& column : fColumns) {
        if (column->kind() != TColumn::Kind::Table)
            continue;
        for (int row = firstRow; row < fRowCount; ++row)
            if (TGridTable* table = column->tableValue(row))
                table->fID = row + 1;
    }
}

std::vector<TGridTable*> TGridTable::subTables() const {
    // Holds only direct sub-tables, in column then row order, without empty cells; callers recurse
    // themselves.
    std::vector<TGridTable*> tables;
    for (const auto& column : fColumns) {
        if (column->kind() != TColumn::Kind::Table)
            continue;
        for (int row = 0; row < fRowCount; ++row)
            if (TGridTable* table = column->tableValue(row))
                tables.push_back(table);
    }
    return tables;
}
