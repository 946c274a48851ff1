/*
 * Builds and drives one line of the soil parameter page: a label plus one control for each end, in
 * columns 1 and 2. An index field gets a combo box and any other field gets a numeric entry. Load
 * and Store move values between those controls and rows soil::kTopRow and soil::kBottomRow of the
 * table, converting the 1-based stored index to the 0-based list position and back. Each end fills
 * only fEntries or only fLists, and the methods branch on which one is set.
 */
#include "parameter_field.h"

#include "data_edit.h"
#include "grid_table.h"
#include "int_column.h"
#include "soil_parameter_columns.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace {

constexpr int kEntryWidth = 90;
// List positions 0..3 stand for the stored indices 1..4.
const QStringList kIndexItems = {"1", "2", "3", "4"};

} // namespace

TParameterField::TParameterField(TSoilField definition, QGridLayout& grid, int row)
    : fDefinition(std::move(definition)) {
    auto* label = new QLabel;
    grid.addWidget(label, row, 0);
    for (int end : {kTop, kBottom}) {
        QWidget* control = nullptr;
        if (fDefinition.kind == TFieldKind::Index) {
            fLists[end] = new QComboBox;
            fLists[end]->addItems(kIndexItems);
            control = fLists[end];
        } else {
            fEntries[end] = new TDataEdit;
            if (fDefinition.range)
                fEntries[end]->setValueRange(*fDefinition.range);
            control = fEntries[end];
        }
        control->setFixedWidth(kEntryWidth);
        // Hidden fields are still created, loaded and stored, so their values survive a round
        // trip.
        control->setVisible(fDefinition.shown);
        grid.addWidget(control, row, 1 + end);
    }
    label->setVisible(fDefinition.shown);
    // An entry labels itself with its caption and units. A list instead gets the caption as plain
    // text and is set as the label's buddy, so the accelerator focuses the list.
    if (fEntries[kTop]) {
        fEntries[kTop]->setCaption(fDefinition.caption);
        fEntries[kTop]->setUnitsString(fDefinition.units);
        fEntries[kTop]->setEditLabel(label);
    } else {
        label->setText(fDefinition.caption);
        label->setBuddy(fLists[kTop]);
    }
}

void TParameterField::Load(const TGridTable& parameters) {
    const int rows[] = {soil::kTopRow, soil::kBottomRow};
    for (int end : {kTop, kBottom}) {
        // A stored 0 gives index -1, which leaves the list with nothing selected; storing that
        // gives -1 + 1, so 0 is written back.
        if (fLists[end])
            fLists[end]->setCurrentIndex(parameters.GetIntValue(fDefinition.column, rows[end]) - 1);
        else
            loadEntry(*fEntries[end], parameters, rows[end]);
    }
}

void TParameterField::Store(TGridTable& parameters) const {
    const int rows[] = {soil::kTopRow, soil::kBottomRow};
    for (int end : {kTop, kBottom}) {
        if (fLists[end])
            parameters.SetIntValue(fDefinition.column, rows[end], fLists[end]->currentIndex() + 1);
        else
            storeEntry(*fEntries[end], parameters, rows[end]);
    }
}

// A whole number is kept within the bounds of its column, so that rounding
// it always gives a number the column can hold.
void TParameterField::loadEntry(TDataEdit& entry, const TGridTable& parameters, int row) const {
    if (fDefinition.kind == TFieldKind::Real) {
        entry.setNumber(parameters.GetFloatValue(fDefinition.column, row));
        return;
    }
    // Count fields take the integer column's own bounds as the entry's limits.
    const auto& column = static_cast<const TIntColumn&>(parameters.Column(fDefinition.column));
    entry.setMaxVal(column.MaxValue);
    entry.setMinVal(column.MinValue);
    entry.setNumber(parameters.GetIntValue(fDefinition.column, row));
}

// Whole numbers are rounded to the nearest, halves to the even one (12.5
// gives 12, 13.5 gives 14).
void TParameterField::storeEntry(const TDataEdit& entry, TGridTable& parameters, int row) const {
    if (fDefinition.kind == TFieldKind::Real)
        parameters.SetFloatValue(fDefinition.column, row, entry.Number());
    else
        parameters.SetIntValue(fDefinition.column, row, static_cast<int>(std::nearbyint(entry.Number())));
}

void TParameterField::CopyTopToBottom() {
    // This copies the entry's text rather than its number, so text that has not been accepted is
    // copied as typed.
    if (fLists[kTop])
        fLists[kBottom]->setCurrentIndex(fLists[kTop]->currentIndex());
    else
        fEntries[kBottom]->setText(fEntries[kTop]->text());
}

void TParameterField::SetEnabled(bool enabled) {
    for (int end : {kTop, kBottom}) {
        if (fLists[end])
            fLists[end]->setEnabled(enabled);
        else
            fEntries[end]->setEnabled(enabled);
    }
}

void TParameterField::Clear() {
    for (TDataEdit* entry : fEntries)
        entry->setNumber(0.0);
}

double TParameterField::Top() const {
    return fEntries[kTop]->Number();
}

double TParameterField::Bottom() const {
    return fEntries[kBottom]->Number();
}
