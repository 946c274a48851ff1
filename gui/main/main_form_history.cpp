// TMainForm: the undo history of the project's data and the Edit menu. Every
// change the data dialogs, the tables and the unit and method switches make
// becomes a step; undoing or redoing one reads the project back from its file
// text and shows it in every open data window. A new or opened project
// starts a new history, and saving marks the step that is on disk.
#include "main_form.h"

#include "data_dialog.h"
#include "dlg_side_view.h"
#include "main_actions.h"
#include "message_seam.h"
#include "project_history.h"
#include "table_form.h" // the controller hands out its editor
#include "table_form_controller.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace {

// "&Undo Soil Layers edit", or "&Undo" when there is nothing to undo.
QString itemCaption(const char* command, const QString& step) {
    const QString caption = QString::fromLatin1(command);
    return step.isEmpty() ? caption : caption + QLatin1Char(' ') + step;
}

void followStack(QUndoStack& stack, QAction* item, const char* command,
                 void (QUndoStack::*canChanged)(bool),
                 void (QUndoStack::*textChanged)(const QString&)) {
    QObject::connect(&stack, canChanged, item, &QAction::setEnabled);
    QObject::connect(&stack, textChanged, item,
                     [item, command](const QString& step) { item->setText(itemCaption(command, step)); });
}

} // namespace

void TMainForm::createHistory() {
    fHistory = new TProjectHistory([this] { return fProject->TextToSave(); },
                                   [this](const QByteArray& text) { RestoreProject(text); }, this);
    QUndoStack& stack = fHistory->Stack();
    connect(&stack, &QUndoStack::indexChanged, this, &TMainForm::followHistory);
    connect(&stack, &QUndoStack::cleanChanged, this, &TMainForm::followHistory);
    connect(&fTables.D(), &TGridTable::edited, this, [this] { NoteDataChange("Soil Layers edit"); });
    connect(&fTables.TblTZDepth(), &TGridTable::edited, this,
            [this] { NoteDataChange("t-z Curve Depths edit"); });
}

void TMainForm::connectEditCommands() {
    const TMainActions& a = *fActions;
    QUndoStack& stack = fHistory->Stack();
    connect(a.editMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateEditMenu);
    connect(a.editUndo, &QAction::triggered, this, &TMainForm::EditUndoClick);
    connect(a.editRedo, &QAction::triggered, this, &TMainForm::EditRedoClick);
    followStack(stack, a.editUndo, "&Undo", &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    followStack(stack, a.editRedo, "&Redo", &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
}

// The items name the change that the active dialog still held.
void TMainForm::UpdateEditMenu() {
    WriteBackActiveChild();
    fHistory->Capture();
}

void TMainForm::EditUndoClick() {
    if (WriteBackActiveChild())
        fHistory->Undo();
}

void TMainForm::EditRedoClick() {
    if (WriteBackActiveChild())
        fHistory->Redo();
}

void TMainForm::NoteDataChange(const QString& step) {
    fHistory->Note(step);
    FChanged = true;
    ShowDataChangeInSummary();
}

std::function<void()> TMainForm::changedBy(const char* step) {
    return [this, step] { NoteDataChange(QString::fromLatin1(step)); };
}

void TMainForm::followHistory() {
    FChanged = !fHistory->Stack().isClean();
    if (!FChanged)
        fTables.ResetChanged();
}

// The project keeps its file name; the results shown stay those of the file
// on disk.
void TMainForm::RestoreProject(const QByteArray& text) {
    try {
        fProject->ReadText(text);
    } catch (const EProjectFileError& e) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"), QString::fromUtf8(e.what()));
    }
    ShowProjectInOpenWindows();
}

void TMainForm::ShowProjectInOpenWindows() {
    ApplyDesignMethodToLayerTable();
    TTableFormController::of(fTables.D()).Update();
    TDataDialog::ReloadAll(*this);
    for (TDlgSideView* view : findChildren<TDlgSideView*>())
        view->FormActivate();
    UpdateCommandStates();
}
