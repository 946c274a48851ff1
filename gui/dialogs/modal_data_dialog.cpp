/*
 * Base of the modal data dialogs. FormActivate sets the entries' units from the project and calls
 * the derived Load, and it runs again on each show that is not spontaneous. done calls Store, and
 * so closes the dialog, only when AcceptEntries succeeds.
 */
#include "modal_data_dialog.h"

#include "dialog_entries.h"
#include "program_data.h"

#include <QShowEvent>

TModalDataDialog::TModalDataDialog(TProgramData& project, TDataChangedCallback setDataChanged,
                                   QWidget* parent)
    : QDialog(parent), fProject(project), fSetDataChanged(std::move(setDataChanged)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void TModalDataDialog::FormActivate() {
    SetEntryUnits(*this, fProject.fUnits);
    Load();
}

void TModalDataDialog::done(int result) {
    if (!AcceptEntries(*this))
        return;
    Store();
    QDialog::done(result);
}

void TModalDataDialog::SetDataChanged() const {
    if (fSetDataChanged)
        fSetDataChanged();
}

void TModalDataDialog::showEvent(QShowEvent* event) {
    // This skips shows that come from the window system, such as restoring a minimized window, so
    // that unsaved edits are not reloaded over.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}
