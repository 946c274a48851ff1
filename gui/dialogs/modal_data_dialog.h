// TModalDataDialog: what the modal data dialogs share. The dialog loads the
// project when it is shown and writes it back when it closes, by its Close
// button, its title bar or the Escape key alike; it stays open while one of
// its numeric entries holds a text that is not a valid value. Nothing else
// of the program can be reached while it is open, so there is nothing to
// write back on deactivation.
#pragma once

#include "data_dialog.h"

#include <QDialog>

class TModalDataDialog : public QDialog {
    Q_OBJECT

public:
    // Loads the entries from the project in its unit system.
    void FormActivate();
    // Closes the dialog unless an entry refuses its text; after the values
    // have been written.
    void done(int result) override;

protected:
    TModalDataDialog(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent);

    virtual void Load() = 0;
    virtual void Store() = 0;

    TProgramData& Project() const { return fProject; }
    void SetDataChanged() const;

    void showEvent(QShowEvent* event) override;

private:
    TProgramData& fProject;
    TDataChangedCallback fSetDataChanged;
};
