// TColumn: one typed column of a grid table: its heading lines, whether it
// is shown, whether a value set in one row goes to its whole row group, and
// one value per row. Each kind holds its own values; asking a column for a
// value of another kind refuses with "Data of wrong type".
//
// Values are changed through the owning TGridTable only, so that row groups,
// sub-tables and notifications stay consistent.
#pragma once

#include "units.h"

#include <QString>
#include <QStringList>

#include <memory>

class TGridTable;

class TColumn {
public:
    // The kind codes as they number the column kinds.
    enum class Kind { Enumeration = 0, Integer = 1, Float = 2, Table = 3, String = 4 };

    explicit TColumn(QStringList heading);
    virtual ~TColumn();

    virtual Kind kind() const = 0;
    // A column of the same kind, heading, flags and attributes, without rows.
    virtual std::unique_ptr<TColumn> cloneDefinition() const = 0;
    virtual int rowCount() const = 0;
    // The narrowest the column is drawn in the editor.
    virtual double minimumWidthInches() const = 0;
    // The heading lines as the editor shows them for values in `units`.
    virtual QStringList displayHeading(UnitSystem units) const;

    virtual int intValue(int row) const;
    virtual double floatValue(int row) const;
    virtual QString stringValue(int row) const;
    // The sub-table of the row; null when no template was found for it.
    virtual TGridTable* tableValue(int row) const;

    QStringList Heading;
    bool Visible = true;    // hidden columns keep their values
    bool SameGroup = false; // a value set in one row is set in its whole row group

protected:
    TColumn(const TColumn&) = default;
    TColumn& operator=(const TColumn&) = default;

    friend class TGridTable;
    virtual void setIntValue(int row, int value);
    virtual void setFloatValue(int row, double value);
    virtual void setStringValue(int row, const QString& value);
    virtual void setTableValue(int row, std::unique_ptr<TGridTable> table);
    // Inserts `count` rows before `row` holding the kind's default value (a
    // table column's new cells stay empty until the table fills them).
    virtual void insertRows(int row, int count) = 0;
    virtual void removeRows(int row, int count) = 0;
    // The values now hold in `from`; make them hold in `to`.
    virtual void changeUnits(UnitSystem from, UnitSystem to);

private:
    [[noreturn]] static void wrongType();
};
