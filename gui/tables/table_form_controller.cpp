/*
 * Opens, rebuilds and closes a grid table's editor through one controller per table, which of()
 * finds among the table's direct children or makes there, so Qt deletes it with the table and its
 * destructor frees the editor. The editor sits in a guarded pointer that turns null once it is
 * deleted. A non-modal editor given an MDI area is wrapped in a child window that deletes itself
 * on close, and editorWindow() returns that window, or else the form, so showing and closing act
 * on the outer window.
 */
#include "table_form_controller.h"

#include "grid_table.h"
#include "table_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

TTableFormController& TTableFormController::of(TGridTable& table) {
    auto* controller =
        table.findChild<TTableFormController*>(QString(), Qt::FindDirectChildrenOnly);
    return controller ? *controller : *new TTableFormController(table);
}

TTableFormController::TTableFormController(TGridTable& table) : QObject(&table), fTable(table) {}

TTableFormController::~TTableFormController() {
    Hide();
}

void TTableFormController::Show(QMdiArea* mdiArea) {
    if (!hasVisibleColumns())
        return;
    if (fForm) {
        editorWindow()->show();
        editorWindow()->raise();
        editorWindow()->activateWindow();
        return;
    }
    fForm = new TTableForm(fTable);
    // An editor embedded in the table's FormParent is never wrapped in a child window, even when
    // an area is given.
    if (mdiArea && !fTable.FormParent) {
        QMdiSubWindow* window = mdiArea->addSubWindow(fForm);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A child window left while it holds a refused entry comes back.
        connect(mdiArea, &QMdiArea::subWindowActivated, fForm,
                [mdiArea, window, form = fForm](QMdiSubWindow* active) {
                    if (active && active != window && form->HoldsRefusedEntry())
                        mdiArea->setActiveSubWindow(window);
                });
    }
    editorWindow()->show();
}

void TTableFormController::ShowModal() {
    // An open editor is asked to close first; when it refuses, as it does while it holds a refused
    // entry, no modal editor is opened.
    if (!hasVisibleColumns() || (fForm && !editorWindow()->close()))
        return;
    fForm = new TTableForm(fTable);
    fForm->exec();
}

void TTableFormController::Hide() {
    // A modal editor is freed when its own event loop has ended.
    if (fForm && fForm->isModal())
        fForm->done(QDialog::Rejected);
    else
        delete editorWindow();
}

void TTableFormController::Update() {
    if (fForm)
        fForm->Rebuild();
}

void TTableFormController::Updater() {
    if (fForm)
        editorWindow()->close();
}

bool TTableFormController::hasVisibleColumns() const {
    for (int c = 0; c < fTable.ColumnCount(); ++c)
        if (fTable.Column(c).Visible)
            return true;
    return false;
}

// The open editor, or the child window that holds it.
QWidget* TTableFormController::editorWindow() const {
    if (!fForm)
        return nullptr;
    auto* window = qobject_cast<QMdiSubWindow*>(fForm->parentWidget());
    return window ? static_cast<QWidget*>(window) : fForm.data();
}
