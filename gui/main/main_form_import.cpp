// TMainForm: File > Import Boring Log. The file is picked, the dialog lets
// the user pick the hole, see and type the layers and read the review; the
// profile then becomes a new project or, after a confirmation, the soil
// layers of the open project as one step of the undo history. The user's
// soil type rules are kept in the settings.
#include "main_form.h"

#include "dlg_import_boring_log.h"
#include "file_dialog_seam.h"
#include "import_review.h"
#include "main_settings.h"
#include "message_seam.h"
#include "profile_project.h"
#include "project_history.h"

#include <QFileInfo>

namespace {

const QStringList kImportFilters = {"AGS4 boring logs(*.ags)", "Layer tables(*.csv)", "All Files(*.*)"};

std::vector<TSoilTypeRule> savedRules() {
    QStringList errors;
    const QString text = TMainSettings().ReadSoilTypeRules().value_or(QString());
    if (text.isEmpty())
        return {};
    return TSoilTypeRules::Read(text.toUtf8(), QStringLiteral("your rules"), errors).value_or(std::vector<TSoilTypeRule>{});
}

} // namespace

void TMainForm::ImportBoringLogClick() {
    if (!WriteBackActiveChild())
        return;
    const TOpenAnswer answer = GetOpenFileName(this, {QStringLiteral("Import Boring Log"), CurDir, kImportFilters});
    if (answer.file.isEmpty())
        return;
    QString error;
    auto import = TBoringLogImport::Open(answer.file, savedRules(), fProject->Units(), error);
    if (!import) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"), error);
        return;
    }
    TDlgImportBoringLog dialog(std::move(*import), true, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Import().Profile())
        return;
    TMainSettings().WriteSoilTypeRules(QString::fromUtf8(TSoilTypeRules::Text(dialog.Import().UserRules())));
    const TBoringProfile& profile = *dialog.Import().Profile();
    if (dialog.Outcome() == TDlgImportBoringLog::TOutcome::NewProject)
        ImportAsNewProject(profile, dialog.Import().Units());
    else if (dialog.Outcome() == TDlgImportBoringLog::TOutcome::ReplaceLayers)
        ImportIntoOpenProject(profile);
}

void TMainForm::ImportAsNewProject(const TBoringProfile& profile, UnitSystem units) {
    if (!QuerySaveChanges())
        return;
    DiscardChildWindows();
    QStringList notes;
    fProject = NewProjectFromProfile(profile, fTables, units, notes);
    fHistory->Reset();
    // A project made from a file is new: it is to be saved.
    SetDataChanged(true);
    fPendingImportReview = ImportReview(profile, *fProject, notes);
    SetTitle();
    ClearResults();
    ShowProjectInOpenWindows();
}

void TMainForm::ImportIntoOpenProject(const TBoringProfile& profile) {
    const QString question = QStringLiteral("Replace the %1 soil layers of %2 by the %3 layers of %4?")
                                 .arg(fTables.D().RowCount())
                                 .arg(QFileInfo(fProject->FileName).fileName())
                                 .arg(profile.layers.size())
                                 .arg(profile.hole.id);
    if (showMessage(this, TMessageKind::Question, QStringLiteral("Confirm"), question,
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Whatever was edited before is a step of its own; the import is the next.
    fHistory->Capture();
    NoteDataChange(QStringLiteral("Import Boring Log"));
    const QStringList notes = ReplaceSoilLayers(profile, *fProject);
    fPendingImportReview = ImportReview(profile, *fProject, notes);
    ShowProjectInOpenWindows();
}
