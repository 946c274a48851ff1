/*
 * Builds a label and a fixed-width numeric entry for one grid row, gives the label to the entry to
 * fill, and returns the entry so the caller can bind it.
 */
#include "labelled_entry.h"

#include "data_edit.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kEntryWidth = 90;
}

TDataEdit* AddLabelledEntry(QGridLayout& grid, int row, const QString& caption, const QString& units) {
    auto* label = new QLabel;
    auto* entry = new TDataEdit;
    entry->setFixedWidth(kEntryWidth);
    entry->setCaption(caption);
    entry->setUnitsString(units);
    entry->setEditLabel(label);
    grid.addWidget(label, row, 0);
    grid.addWidget(entry, row, 1);
    return entry;
}
