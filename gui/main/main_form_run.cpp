// TMainForm: the Run command: save, check the layers, run the engine
// through the run sequence, show the outcome and read the results.
#include "main_form.h"

#include "layer_thickness_check.h"
#include "message_seam.h"
#include "load_tests_dialog.h"
#include "measured_curves.h"
#include "plot_form.h"
#include "reliability_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QLocale>

namespace {

const char* const kCheckOutput = "\nPlease, check output file for results or error messages.";

// The run notes' own words, when they hold an error.
QString notesSay(const TRunOutcome& outcome) {
    return outcome.firstError.isEmpty() ? QString()
                                        : QStringLiteral("\nThe run notes say: ") + outcome.firstError;
}

QString completionMessage(const TRunOutcome& outcome) {
    return QString::fromLatin1(outcome.resultCode == 0
                                   ? "Computations are completed."
                                   : "Computations are completed, but there may be errors.") +
           notesSay(outcome) + QString::fromLatin1(kCheckOutput);
}

// A run whose results did not replace the previous ones.
QString incompleteMessage(const TRunOutcome& outcome) {
    const QString cause = outcome.firstError.isEmpty() ? TRunSequence::describeResult(outcome.resultCode)
                                                       : outcome.firstError;
    const QString kept = QFileInfo::exists(outcome.files.report)
                             ? QStringLiteral("The results of the previous run are kept.")
                             : QStringLiteral("No results were written.");
    return QStringLiteral("The analysis could not be completed: %1\n%2").arg(cause, kept);
}

} // namespace

bool TMainForm::SaveForRun() {
    if (!WriteBackActiveChild())
        return false;
    filesaved = true;
    try {
        Save();
    } catch (const std::exception&) {
        // The file on disk is not the project on the screen: no run.
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                    QStringLiteral("An error occurred during saving"));
        return false;
    }
    return filesaved && !fProject->IsUnnamed() && CheckData();
}

bool TMainForm::SaveIfChanged() {
    if (!WriteBackActiveChild())
        return false;
    if (GetDataChanged() || fProject->IsUnnamed())
        return SaveForRun();
    return CheckData();
}

void TMainForm::ReliabilityAnalysisClick() {
    if (!SaveIfChanged())
        return;
    const QString projectFile = QFileInfo(fProject->FileName).absoluteFilePath();
    if (fReliability && fReliability->ProjectFile() != projectFile)
        fReliability->close(); // deletes itself
    if (!fReliability) {
        fReliability = new TfrmReliability(projectFile, this);
        fReliability->setAttribute(Qt::WA_DeleteOnClose);
    }
    fReliability->show();
    fReliability->raise();
}

void TMainForm::LoadTestsClick() {
    if (!SaveIfChanged())
        return;
    TLoadTestsDialog dialog(QFileInfo(fProject->FileName).absoluteFilePath(), this);
    dialog.exec();
    if (dialog.Changed() && ShowOutput)
        ShowLoadTestsAnew();
}

// The load-settlement graphs read anew with the tests as they are now; the
// windows of those that were open open again.
void TMainForm::ShowLoadTestsAnew() {
    std::vector<TPlotModels::Id> open;
    for (TPlotModels::Id id : LoadSettlementPlots())
        if (auto* window = qobject_cast<QMdiSubWindow*>(fPlots[id].Form())) {
            open.push_back(id);
            delete window;
        }
    LoadResults(false);
    for (TPlotModels::Id id : open)
        TPlotForm::Show(fPlots[id], *fMdiArea);
}

void TMainForm::RunAnalysisClick() {
    if (!SaveForRun())
        return;

    const QString projectFile = QFileInfo(fProject->FileName).absoluteFilePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TRunOutcome outcome = fRunSequence.run(projectFile);
    QApplication::restoreOverrideCursor();
    if (outcome.status == TRunOutcome::Status::Completed && outcome.resultsReplaced) {
        showMessage(this, TMessageKind::Information, QStringLiteral("Information"),
                    completionMessage(outcome));
        LoadResults(true);
        CloseChildWindows();
    } else if (outcome.status == TRunOutcome::Status::Completed) {
        // The windows keep showing the previous results, which are still on disk.
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"), incompleteMessage(outcome));
    } else {
        showMessage(this, TMessageKind::Error, QStringLiteral("Error"), outcome.message);
    }
    FinishRun(QFileInfo(projectFile).absolutePath());
}

void TMainForm::FinishRun(const QString& projectFolder) {
    QDir::setCurrent(projectFolder);
    CurDir = projectFolder;
}

bool TMainForm::CheckData() {
    const std::optional<QString> warning =
        ThinLayerWarning(fTables.D(), fProject->Units(), QLocale());
    if (warning)
        showMessage(this, TMessageKind::Warning, QStringLiteral("Warning"), *warning);
    return !warning;
}
