/*
 * Checks a dialog's numeric entries as a group: each helper finds every TDataEdit among the
 * dialog's descendants and then sets its units or tests its text against its limits. AcceptEntries
 * lets the focused entry's CloseQuery answer first, then lets the first invalid entry's CloseQuery
 * decide.
 */
#include "dialog_entries.h"

#include "data_edit.h"
#include "entry_validation.h"

#include <QApplication>

#include <algorithm>

namespace {

bool holdsValidValue(const TDataEdit& entry) {
    return validateEntry(entry.text(), entry.Limits()).OK;
}

TDataEdit* focusedEntry(QWidget& dialog) {
    auto* entry = qobject_cast<TDataEdit*>(QApplication::focusWidget());
    // A focus widget that is not an entry, or that sits outside this dialog, gives null, so the
    // focused check is skipped.
    return entry && dialog.isAncestorOf(entry) ? entry : nullptr;
}

} // namespace

void SetEntryUnits(QWidget& dialog, int units) {
    for (TDataEdit* entry : dialog.findChildren<TDataEdit*>())
        entry->setUnits(units);
}

bool AcceptEntries(QWidget& dialog) {
    if (TDataEdit* focused = focusedEntry(dialog); focused && !focused->CloseQuery())
        return false;
    for (TDataEdit* entry : dialog.findChildren<TDataEdit*>())
        if (!holdsValidValue(*entry))
            return entry->CloseQuery();
    return true;
}

bool HoldsInvalidEntry(QWidget& dialog) {
    const QList<TDataEdit*> entries = dialog.findChildren<TDataEdit*>();
    return std::any_of(entries.begin(), entries.end(),
                       [](const TDataEdit* entry) { return !holdsValidValue(*entry); });
}
