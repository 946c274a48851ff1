// The row that most data dialogs are made of: a label naming the value and
// its unit, and the numeric entry the value is typed into.
#pragma once

#include <QString>

class QGridLayout;
class TDataEdit;

// Adds the label in column 0 and the entry in column 1 of `row`; the label
// reads `caption` followed by the unit names of the unit string `units` in
// the entry's unit system, and its accelerator focuses the entry.
TDataEdit* AddLabelledEntry(QGridLayout& grid, int row, const QString& caption,
                            const QString& units = {});
