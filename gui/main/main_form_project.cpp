// TMainForm: the project file commands (new, open, save, save as, recent
// files), the save-changes query, the unit, design and computation method
// switches and the result state that follows the project.
#include "main_form.h"
#include "results_summary_dock.h"

#include "data_dialog.h"
#include "example_dialog.h"

#include "file_dialog_seam.h"
#include "import_review.h"
#include "main_actions.h"
#include "message_seam.h"
#include "project_history.h"
#include "project_display_name.h"
#include "table_form.h"
#include "table_form_controller.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QStringList kOpenFilters = {"Qarvo 2017(*.kv8d)", "Qarvo 2012(*.kvd)", "Qarvo 6.0(*.kvd)",
                                  "All Files(*.*)"};
const QStringList kSaveFilters = {"Qarvo 2017(*.kv8d)", "All File(*.*)"};

const char* const kLimitsNote =
    "Max. Side Friction and Max. End Bearing:\r"
    "\u00b7 If entries are left as zero, the program assumes no limits in side "
    "friction and end bearing computed by the program.";
const char* const kLrfdNote =
    "\rLRFD Resistance Factors\r"
    "\u00b7 Options for entering LRFD resistance factors for side friction and for "
    "for tip resistance in each layer.";

bool isCurrentFormat(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QLatin1String("kv8d"), Qt::CaseInsensitive) == 0;
}

// The file name without its folder, with the extension ".kv8d".
QString proposedSaveName(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    if (isCurrentFormat(name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + QLatin1String(".kv8d");
}

} // namespace

// A new project: every child window closed, every table reset, no results.
void TMainForm::NewProject() {
    DiscardChildWindows();
    fPendingImportReview.clear();
    fProject = std::make_unique<TProgramData>(fTables);
    SetDataChanged(false);
    fHistory->Reset();
    SetTitle();
    ClearResults();
    ApplyDesignMethodToLayerTable();
    UpdateCommandStates();
}

void TMainForm::FileNewClick() {
    if (WriteBackActiveChild() && QuerySaveChanges())
        NewProject();
}

void TMainForm::FileOpenClick() {
    if (!WriteBackActiveChild() || !QuerySaveChanges())
        return;
    const TOpenAnswer answer =
        GetOpenFileName(this, {QStringLiteral("Open"), CurDir, kOpenFilters});
    if (!answer.file.isEmpty())
        OpenFileName(answer.file, answer.filterIndex);
}

void TMainForm::OpenExampleClick() {
    const QString folder = ExamplesFolder(fProgramFolder);
    const std::vector<TExampleProject> examples = ListExamples(folder);
    if (examples.empty()) {
        showMessage(this, TMessageKind::Information, QStringLiteral("Information"),
                    QStringLiteral("No example projects were found in %1").arg(folder));
        return;
    }
    TExampleDialog dialog(examples, this);
    if (dialog.exec() == QDialog::Accepted && !dialog.Chosen().isEmpty())
        OpenExample(dialog.Chosen());
}

void TMainForm::OpenExample(const QString& example) {
    if (!WriteBackActiveChild() || !QuerySaveChanges())
        return;
    QString error;
    const QString copy = CopyExampleInto(example, ExampleCopiesFolder(), error);
    if (copy.isEmpty()) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"), error);
        return;
    }
    OpenFileName(copy, 1);
}

void TMainForm::OpenFileName(const QString& fileName, int filter) {
    // The open windows edit the project that is discarded now.
    DiscardChildWindows();
    fPendingImportReview.clear();
    const QFileInfo file(fileName);
    QDir::setCurrent(file.absolutePath());
    CurDir = file.absolutePath();
    QString error;
    fProject = TProgramData::CreateFromFile(fTables, file.absoluteFilePath(), filter, error);
    SetDataChanged(false);
    fHistory->Reset();
    if (!error.isEmpty())
        showMessage(this, TMessageKind::Information, QStringLiteral("Information"), error);
    SetTitle();
    // The results beside a file read only in part are not those of the
    // project now held.
    if (error.isEmpty())
        LoadResults(false);
    else
        ClearResults();
    UpdatePrevFile(file.absoluteFilePath());
    ApplyDesignMethodToLayerTable();
    UpdateCommandStates();
}

void TMainForm::OpenByExtension(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("kv8d"))
        OpenFileName(fileName, 1);
    else if (extension == QLatin1String("kvd"))
        OpenFileName(fileName, 2);
}

void TMainForm::OpenPrevFile(int index) {
    if (WriteBackActiveChild() && QuerySaveChanges())
        OpenByExtension(PrevFile[index]);
}

void TMainForm::UpdatePrevFile(const QString& fileName) {
    if (PrevFile.Add(fileName))
        UpdateRegister();
}

void TMainForm::FileSaveClick() {
    if (!WriteBackActiveChild())
        return;
    try {
        Save();
    } catch (const std::exception& e) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                    QString::fromUtf8(e.what()));
    }
}

void TMainForm::FileSaveAsClick() {
    if (!WriteBackActiveChild())
        return;
    try {
        SaveAs();
    } catch (const std::exception& e) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                    QString::fromUtf8(e.what()));
    }
}

// Writes a project named as a current-format file; any other project is
// offered Save As, and offered it once more when the user cancels, so that
// an older-format file is never overwritten with the current format.
void TMainForm::Save() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!fProject->IsUnnamed() && isCurrentFormat(fProject->FileName)) {
            WriteProjectFile();
            return;
        }
        if (SaveAs())
            return;
    }
}

// Asks for a new file name and writes the project there; false when the
// user cancels. Either way the results shown so far and every child window
// are closed.
bool TMainForm::SaveAs() {
    const QString proposed = QDir(CurDir).filePath(proposedSaveName(fProject->FileName));
    const QString title =
        QStringLiteral("Save ") + ProjectDisplayName(fProject->FileName) + QStringLiteral(" As");
    const QString file = GetSaveFileName(this, {title, proposed, kSaveFilters});
    ClearResults();
    CloseChildWindows();
    if (file.isEmpty()) {
        filesaved = false;
        return false;
    }
    fProject->FileName = QFileInfo(file).absoluteFilePath();
    fProject->ReadIncompletelyFrom.clear();
    SetTitle();
    WriteProjectFile();
    UpdateRegister();
    return true;
}

void TMainForm::WriteProjectFile() {
    fProject->Save();
    fHistory->MarkSaved();
    SetDataChanged(false);
    if (fPendingImportReview.isEmpty())
        return;
    if (const auto failure = WriteImportReview(fProject->FileName, fPendingImportReview))
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                    QStringLiteral("The review of the import could not be written to %1: %2")
                        .arg(ImportReviewPath(fProject->FileName), *failure));
    else
        fPendingImportReview.clear();
}

// Asks whether to save a changed project; true when the command may go on:
// the project was unchanged, the user declined, or it was saved.
bool TMainForm::QuerySaveChanges() {
    if (!GetDataChanged())
        return true;
    const auto answer = showMessage(this, TMessageKind::Question, QStringLiteral("Confirm"),
                                    QStringLiteral("Do you want to save any changes?"),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes)
        return false;
    try {
        Save();
    } catch (const std::exception& e) {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                    QString::fromUtf8(e.what()));
        return false;
    }
    return !GetDataChanged();
}

bool TMainForm::WriteBackActiveChild() {
    return fChildren->WriteBackActive();
}

void TMainForm::SetUnits(int units) {
    if (units == fProject->fUnits)
        return;
    fProject->SetUnits(units);
    NoteDataChange(QStringLiteral("Unit switch"));
    // The open dialogs show the converted values.
    TDataDialog::ReloadAll(*this);
}

void TMainForm::SetDesignMethod(int nlrfd) {
    if (nlrfd == fProject->NLRFD)
        return;
    fProject->NLRFD = nlrfd;
    NoteDataChange(QStringLiteral("Design Method switch"));
    // The layer table is laid out again with or without the LRFD columns.
    fChildren->Close(TChildKind::SoilLayers);
    ApplyDesignMethodToLayerTable();
    TTableFormController::of(fTables.D()).Update();
    UpdateCommandStates();
}

void TMainForm::ApplyDesignMethodToLayerTable() {
    const bool lrfd = fProject->NLRFD == 1;
    TGridTable& layers = fTables.D();
    layers.Column(TProjectTables::kLrfdSideFriction).Visible = lrfd;
    layers.Column(TProjectTables::kLrfdEndBearing).Visible = lrfd;
    layers.Comments =
        QString::fromUtf8(kLimitsNote) + (lrfd ? QString::fromUtf8(kLrfdNote) : QString());
}

void TMainForm::SetComputationMethod(int method) {
    if (method != fProject->METHOD) {
        fProject->METHOD = method;
        NoteDataChange(QStringLiteral("Computation Method switch"));
    }
    const bool lengthGiven = method == 2;
    fChildren->Close(lengthGiven ? TChildKind::DesignLoad : TChildKind::ShaftLength);
    ShowChild(lengthGiven ? TChildKind::ShaftLength : TChildKind::DesignLoad);
}

void TMainForm::ClearResults() {
    ShowOutput = showtzcurves = showloadcurves = false;
    fActions->toolViewOutput->setEnabled(false);
    UpdateResultTools();
    fSummary->ClearResults();
}

// Reads the results of the project's last run, when its plot data file
// exists.
void TMainForm::LoadResults(bool freshRun) {
    ShowOutput = showtzcurves = showloadcurves = false;
    const TRunFiles files = RunFiles();
    if (QFileInfo::exists(files.plot))
        ShowOutput = ReadPlotData(files.plot, freshRun);
    fActions->toolViewOutput->setEnabled(QFileInfo::exists(files.report));
    UpdateResultTools();
    ShowSummaryOfResults();
}


// Closes every child window as its close button does: each writes back.
void TMainForm::CloseChildWindows() {
    fMdiArea->closeAllSubWindows();
}

// Frees every child window without writing back.
void TMainForm::DiscardChildWindows() {
    for (QMdiSubWindow* window : fMdiArea->subWindowList())
        delete window;
    closeOwnWindows();
}

// The project's run files: its report, plot data file, run notes...
TRunFiles TMainForm::RunFiles() const {
    return TRunFiles::forProject(QFileInfo(fProject->FileName).absoluteFilePath());
}
