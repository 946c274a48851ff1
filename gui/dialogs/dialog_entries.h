// What every data dialog does with its numeric entries as a whole: give them
// the project's unit system, so that their labels name the units the values
// are in, and make sure none holds a text that is not a valid value before
// the dialog takes the values over or closes.
#pragma once

class QWidget;

// Sets the unit system of every numeric entry inside `dialog`.
void SetEntryUnits(QWidget& dialog, int units);

// True when every numeric entry inside `dialog` holds a valid value. The
// focused entry is asked first, as when the focus leaves it; otherwise the
// first entry whose text is not a valid value is asked. An entry that refuses
// tells the user why and takes the focus back.
bool AcceptEntries(QWidget& dialog);

// True when a numeric entry inside `dialog` holds a text that is not a valid
// value; nobody is told.
bool HoldsInvalidEntry(QWidget& dialog);
