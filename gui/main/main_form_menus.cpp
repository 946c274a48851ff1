// TMainForm: the menus brought up to date as they open, the enabling of the
// commands, the Window menu, the text editor and the help files.
#include "main_form.h"

#include "engine_location.h"
#include "main_actions.h"
#include "message_seam.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QUrl>

namespace {

// The address of the update check, set at build time; empty hides the item.
const char* const kUpdateCheckAddress = QARVO_UPDATE_URL;

} // namespace

void TMainForm::UpdateFileMenu() {
    WriteBackActiveChild();
    const int recent = PrevFile.NumberPrevFile();
    for (int i = 0; i < TMainActions::kRecentItems; ++i) {
        QAction* item = fActions->recentFiles[i];
        item->setVisible(i < recent);
        if (i < recent)
            item->setText(PrevFile.Caption(i, QDir::current()));
    }
    fActions->recentSeparator->setVisible(recent > 0);
}

void TMainForm::UpdateDataMenu() {
    WriteBackActiveChild();
    UpdateCommandStates();
}

// The Data commands that the project's design and computation methods
// allow, checked as the project asks.
void TMainForm::UpdateCommandStates() {
    TMainActions& a = *fActions;
    const TProgramData& p = *fProject;
    a.dataFactorOfSafety->setEnabled(p.NLRFD == 2);
    a.dataPrintTZCurves->setChecked(p.PrintTZCurves == 1);
    a.dataMultipleLengths->setChecked(p.METHOD != 1 && p.IPENT != 0);
    a.dataDesignCharts->setChecked(p.METHOD != 1 && p.IChart != 0);
    a.dataMultipleLengths->setEnabled(p.METHOD != 1 && p.IChart == 0);
    a.dataDesignCharts->setEnabled(p.METHOD != 1 && p.IPENT == 0);
}

void TMainForm::UpdateComputationMenu() {
    WriteBackActiveChild();
    // An unnamed project has no file of its own yet.
    const bool named = !fProject->IsUnnamed();
    const TRunFiles files = RunFiles();
    fActions->editInput->setEnabled(named && QFileInfo::exists(files.project));
    fActions->editRunNotes->setEnabled(named && QFileInfo::exists(files.notes));
    fActions->editOutput->setEnabled(named && QFileInfo::exists(files.report));
}

void TMainForm::UpdateWindowMenu() {
    const QList<QMdiSubWindow*> windows = fMdiArea->subWindowList();
    for (int i = 0; i < TMainActions::kWindowItems; ++i) {
        QAction* item = fActions->windowItems[i];
        item->setVisible(i < windows.size());
        if (i < windows.size())
            item->setText(windows.at(i)->windowTitle());
    }
    fActions->windowSeparator->setVisible(!windows.isEmpty());
}

// Lines the minimised child windows up along the bottom of the window area.
void TMainForm::ArrangeIcons() {
    int left = 0;
    const int bottom = fMdiArea->viewport()->height();
    for (QMdiSubWindow* window : fMdiArea->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(left, bottom - window->height());
        left += window->width();
    }
}

void TMainForm::Show3DControls(bool shown) {
    fActions->show3DMenu->menuAction()->setVisible(shown);
    fActions->view3DToolsSeparator->setVisible(shown);
    for (QAction* tool : fActions->view3DTools)
        tool->setVisible(shown);
}

// Starts the user's editor on `file`, without waiting for it.
void TMainForm::OpenInEditor(const QString& file) {
    if (!QProcess::startDetached(WordProcessor, {QFileInfo(file).absoluteFilePath()}))
        showMessage(this, TMessageKind::Information, QStringLiteral("Information"),
                    QStringLiteral("An error occurred in running the Word Processor"));
}

QString TMainForm::HelpFile(const char* name) const {
    return HelpFilePath(fProgramFolder, QString::fromUtf8(name));
}

void TMainForm::OpenHelpFile(const char* name) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile(name)));
}

void TMainForm::OpenUpdateCheck() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kUpdateCheckAddress)));
}

// Help items whose file is missing are disabled.
void TMainForm::UpdateHelpMenu() {
    fActions->helpContents->setEnabled(QFileInfo::exists(HelpFile(kHelpContents)));
    fActions->helpUsersManual->setEnabled(QFileInfo::exists(HelpFile(kUsersManual)));
    fActions->helpTechnicalManual->setEnabled(QFileInfo::exists(HelpFile(kTechnicalManual)));
    fActions->helpCheckUpdates->setVisible(*kUpdateCheckAddress != '\0');
}
