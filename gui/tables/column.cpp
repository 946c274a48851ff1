/*
 * Base behaviour shared by every column kind: the heading is shown unchanged and unit switches
 * leave values alone. Each value accessor throws EGridTableError through wrongType unless a
 * subclass overrides it for its own kind.
 */
#include "column.h"

#include "grid_table_error.h"

TColumn::TColumn(QStringList heading) : Heading(std::move(heading)) {}

TColumn::~TColumn() = default;

QStringList TColumn::displayHeading(UnitSystem) const {
    return Heading;
}

void TColumn::wrongType() {
    throw EGridTableError("Data of wrong type");
}

int TColumn::intValue(int) const {
    // No return statement is needed, because wrongType is [[noreturn]].
    wrongType();
}

double TColumn::floatValue(int) const {
    wrongType();
}

QString TColumn::stringValue(int) const {
    wrongType();
}

TGridTable* TColumn::tableValue(int) const {
    wrongType();
}

void TColumn::setIntValue(int, int) {
    wrongType();
}

void TColumn::setFloatValue(int, double) {
    wrongType();
}

void TColumn::setStringValue(int, const QString&) {
    wrongType();
}

void TColumn::setTableValue(int, std::unique_ptr<TGridTable>) {
    wrongType();
}

void TColumn::changeUnits(UnitSystem, UnitSystem) {}
