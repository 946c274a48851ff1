// TGridTable: a table of typed columns and rows, the store of every tabular
// input of the project: the soil layer table, the parameter table templates
// of the soil types (from which every layer gets its own parameter table)
// and the table of additional t-z curve depths.
//
// Float columns carry unit strings and convert their values when the table
// is told a new unit system; table columns hold a sub-table per row, copied
// from a template that the row's kind selects. Rows are added, inserted and
// deleted in groups of RowGroup rows. Every table is registered under a
// process-wide unique identifier, by which table columns name templates.
//
// The table's editor window (TTableForm) is opened through
// TTableFormController, so that the table itself needs no window system.
#pragma once

#include "column.h"
#include "units.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TTableColumn;

class TGridTable : public QObject {
    Q_OBJECT

public:
    // An empty top-level table in English units, without columns or rows.
    explicit TGridTable(QObject* owner = nullptr);
    // A table with the source's caption, comments, top-left text, help
    // picture, row limits, row group and columns (definitions, not values),
    // numbered `id` within `ownerTable` (0 and none for a top-level table),
    // in the owner's unit system, holding its minimum rows of defaults.
    static std::unique_ptr<TGridTable> CreateCopy(TGridTable* ownerTable, const TGridTable& source,
                                                  int id);
    ~TGridTable() override;

    QString Caption;     // title of the editor window
    QString Comments;    // note under the editor's buttons; lines separated by "\r"
    QString TopLeft;     // heading of the row numbers
    QString HelpPicture; // image file shown under the editor's buttons
    // The sub-table template does not depend on the row's kind.
    bool HardwiredButton = false;
    // When set, the editor is embedded in this window instead of opening as
    // a window of its own.
    QWidget* FormParent = nullptr;

    // Row number (from 1) of a sub-table in its owner table; 0 at top level.
    int ID() const { return fID; }
    TGridTable* OwnerTable() const { return fOwnerTable; }
    // The editor's title: Caption, a blank, and for a sub-table a blank and
    // the row number of each table from the outermost owner inward.
    QString EditorCaption() const;

    int Identifier() const { return fIdentifier; }
    // A table that already has the identifier gets this table's previous one.
    void SetIdentifier(int identifier);

    int MinRows() const { return fMinRows; }
    // Refuses a value below 1 with "Value must be greater than 0".
    void SetMinRows(int rows);
    int MaxRows() const { return fMaxRows; } // 0: no limit
    void SetMaxRows(int rows) { fMaxRows = rows; }
    int RowGroup() const { return fRowGroup; }
    // Refuses a value below 1 with "Value must be greater than 0".
    void SetRowGroup(int rows);

    int RowCount() const { return fRowCount; }
    // Removes rows from the end, or appends rows of defaults, until there are
    // max(rows, 0).
    void SetRowCount(int rows);
    // Appends a row group.
    void AddRowGroup();
    // Inserts a row group before the group that holds `row` (`row` may be
    // RowCount, to append).
    void InsertRowGroup(int row);
    // Deletes the group that holds `row`.
    void DeleteRowGroup(int row);
    // Another group fits under MaxRows; a group can go without falling under
    // MinRows.
    bool CanAddRowGroup() const;
    bool CanDeleteRowGroup() const;

    int ColumnCount() const { return static_cast<int>(fColumns.size()); }
    TColumn& Column(int column) { return *fColumns.at(static_cast<std::size_t>(column)); }
    const TColumn& Column(int column) const {
        return *fColumns.at(static_cast<std::size_t>(column));
    }
    // Appends a column of kind C, constructed from `args`, giving it the
    // table's rows.
    template <typename C, typename... Args> C& AddColumn(Args&&... args) {
        auto column = std::make_unique<C>(std::forward<Args>(args)...);
        C& added = *column;
        addColumn(std::move(column));
        return added;
    }

    // Typed cell access; a value of another kind than the column holds is
    // refused with "Data of wrong type". Setting a value in a column with
    // SameGroup sets it in every row of the row's group; setting another
    // value in an enumeration first column replaces the row's sub-tables by
    // fresh copies of the newly selected templates.
    int GetIntValue(int column, int row) const;
    void SetIntValue(int column, int row, int value);
    double GetFloatValue(int column, int row) const;
    void SetFloatValue(int column, int row, double value);
    QString GetStringValue(int column, int row) const;
    void SetStringValue(int column, int row, const QString& value);
    // The row's sub-table, null when no template was found for it.
    TGridTable* GetDataValue(int column, int row) const;

    UnitSystem Units() const { return fUnits; }
    // Makes every float value hold in `units` (converting only if the table's
    // own system differs) and passes the system on to the sub-tables. The
    // symbolic system holds no values; it is taken as SI.
    void SetUnits(UnitSystem units);

    // Edited since the last reset, this table or any of its sub-tables.
    bool GetChanged() const;
    // Set by the editor when it changes a cell or the rows; tells this table
    // and every owner table up to the top that it was edited.
    void SetChanged();
    void ResetChanged();

signals:
    // Rows, columns or the unit system changed.
    void majorChange();
    void cellChange(int column, int row);
    // The user edited this table or one of its sub-tables (SetChanged).
    void edited();

private:
    struct RowRange {
        int first;
        int end;
    };

    void addColumn(std::unique_ptr<TColumn> column);
    void insertRows(int row, int count);
    void removeRows(int row, int count);
    int groupStart(int row) const { return fRowGroup * (row / fRowGroup); }
    RowRange rowsSetBy(const TColumn& column, int row) const;
    template <typename Set> void setCell(int column, int row, Set set);
    void checkRow(int row) const;

    bool isKindColumn(int column) const;
    std::optional<int> kindValue(int row) const;
    void fillSubTables(int firstRow, int count);
    std::unique_ptr<TGridTable> newSubTable(const TTableColumn& column, int row);
    void renumberSubTables(int firstRow);
    std::vector<TGridTable*> subTables() const;

    int fID = 0;
    TGridTable* fOwnerTable = nullptr;
    bool fChanged = false;
    int fIdentifier;
    int fMinRows = 1;
    int fMaxRows = 0;
    int fRowCount = 0;
    int fRowGroup = 1;
    UnitSystem fUnits = UnitSystem::English;
    std::vector<std::unique_ptr<TColumn>> fColumns;
};
