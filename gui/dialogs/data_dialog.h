// TDataDialog: what the modeless data dialogs share. Each edits part of the
// current project: it reads the project every time it is activated, writes
// the project back when it is deactivated and when it is closed, and refuses
// both while one of its numeric entries holds a text that is not a valid
// value (the window then stays, or becomes again, the active one).
//
// A dialog is either the contents of a child window of the main window's
// multiple-document area (activation is the sub-window's) or a window of its
// own (activation is the window's).
#pragma once

#include "sub_window_watch.h"

#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QPushButton;
class TDataEdit;
class TProgramData;

// Tells the main window that the project may have changed: it sets the
// changed flag, and the undo history takes the change as a step.
using TDataChangedCallback = std::function<void()>;

class TDataDialog : public QWidget {
    Q_OBJECT

public:
    // Loads every data dialog among the children of `root` again from the
    // project, as after a switch of the unit system.
    static void ReloadAll(const QObject& root);

    // Gives the entries the project's unit system and loads them from the
    // project.
    void FormActivate();
    // Writes the values into the project; false, writing nothing, while an
    // entry holds an invalid value.
    bool FormDeactivate();

protected:
    TDataDialog(TProgramData& project, TDataChangedCallback setDataChanged, QWidget* parent);

    // Load and write back the field entries; a dialog with more than these
    // extends them.
    virtual void Load();
    virtual void Store();

    // A numeric entry in line `row` of `grid` that shows `field` of the
    // project: loaded on activation, written back on deactivation; typing
    // into it marks the project changed.
    TDataEdit* AddFieldEntry(QGridLayout& grid, int row, const QString& caption,
                             const QString& units, double TProgramData::*field);

    TProgramData& Project() const { return fProject; }
    void SetDataChanged() const;
    // Writes `value` into a field of the project, marking the project changed
    // when the value differs.
    template <typename T> void Put(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        SetDataChanged();
    }
    // Closes the dialog's window: its child window, or itself.
    void CloseWindow();
    // A "Close" button that closes the window as its title bar's button does.
    QPushButton* NewCloseButton();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void activated();
    void showAgain();

    struct FieldEntry {
        TDataEdit* entry;
        double TProgramData::*field;
    };

    TProgramData& fProject;
    TDataChangedCallback fSetDataChanged;
    TSubWindowWatch* fSubWindow; // owned by the dialog as its child
    bool fWriting = false;
    std::vector<FieldEntry> fFieldEntries;
};
