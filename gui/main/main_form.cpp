/*
 * Sets up the main window and handles its start-up and window events. The constructor creates the
 * MDI area, the actions, the undo history and the child windows, then wires menu openings and item
 * triggers to handlers. Settings are read in two steps: the editor and folder during construction,
 * then the editor and recent files again at the first show, which also opens a project named on
 * the command line. Closing the window and dropping a file both write back the active child window
 * and ask about unsaved changes first, and either step can stop the action.
 */
#include "main_form.h"

#include "engine_location.h"
#include "main_actions.h"
#include "main_settings.h"
#include "project_display_name.h"
#include "results_summary_dock.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>

namespace {

constexpr int kInitialWidth = 1024;
constexpr int kInitialHeight = 720;

// The first dropped item that is a local file, empty when there is none.
QString droppedFile(const QMimeData* data) {
    // Non-local URLs such as web links are skipped. A drop containing only remote items therefore
    // yields an empty name, and dragEnterEvent refuses it.
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return {};
}

} // namespace

// Members are initialized in declaration order. fTables is built before fProject, which receives
// the tables, and fProgramFolder before fRunSequence, which takes the engine folder derived from
// it.
TMainForm::TMainForm(QString programFolder, QStringList commandLine, QWidget* parent)
    : QMainWindow(parent), fProgramFolder(std::move(programFolder)),
      fCommandLine(std::move(commandLine)), fProject(std::make_unique<TProgramData>(fTables)),
      fRunSequence(EngineFolder(fProgramFolder), QStringLiteral(QARVO_VERSION_TEXT)) {
    // connectWindowAndHelpCommands connects Cascade directly to fMdiArea, and every connect call
    // uses fActions, so the area and the actions are created first.
    createMdiArea();
    fActions = new TMainActions(*this);
    createHistory();
    createChildWindows();
    connectFileCommands();
    connectEditCommands();
    connectDataCommands();
    connectComputationCommands();
    connectWindowAndHelpCommands();
    connectChildCommands();
    connectDataWindows();
    connectGraphs();
    connectExport();
    connect3DView();
    createSummaryDock();
    readSettingsAtCreation();
    setAcceptDrops(true);
    resize(kInitialWidth, kInitialHeight);
    // Starts with a new project. The stored settings and any command-line project are applied
    // later, at the first show.
    NewProject();
}

TMainForm::~TMainForm() {
    // Child windows may refer to the project and its tables: they go first.
    fChildren->disconnect(this);
    DiscardChildWindows();
}

void TMainForm::createMdiArea() {
    fMdiArea = new QMdiArea(this);
    fMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A data dialog opened over a maximized graph keeps its own size.
    fMdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(fMdiArea);
}

void TMainForm::connectFileCommands() {
    connect(fActions->fileMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateFileMenu);
    connect(fActions->fileNew, &QAction::triggered, this, &TMainForm::FileNewClick);
    connect(fActions->fileOpen, &QAction::triggered, this, &TMainForm::FileOpenClick);
    connect(fActions->fileOpenExample, &QAction::triggered, this, &TMainForm::OpenExampleClick);
    connect(fActions->fileExportReport, &QAction::triggered, this, &TMainForm::ExportReportClick);
    connect(fActions->fileImportBoringLog, &QAction::triggered, this, &TMainForm::ImportBoringLogClick);
    connect(fActions->fileSave, &QAction::triggered, this, &TMainForm::FileSaveClick);
    connect(fActions->fileSaveAs, &QAction::triggered, this, &TMainForm::FileSaveAsClick);
    // Each lambda captures its own index, so recent item i opens recent entry i.
    for (int i = 0; i < TMainActions::kRecentItems; ++i)
        connect(fActions->recentFiles[i], &QAction::triggered, this,
                [this, i] { OpenPrevFile(i); });
    // Exit goes through close(), so closeEvent's write-back and save query still apply.
    connect(fActions->fileExit, &QAction::triggered, this, &QWidget::close);
}

void TMainForm::connectDataCommands() {
    const TMainActions& a = *fActions;
    connect(a.dataMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateDataMenu);
    // The check marks are set from the project's stored values each time a submenu opens: fUnits 1
    // checks English and 2 checks SI.
    connect(a.unitsMenu, &QMenu::aboutToShow, this, [this] {
        fActions->unitsEnglish->setChecked(fProject->fUnits == 1);
        fActions->unitsSI->setChecked(fProject->fUnits == 2);
    });
    connect(a.designMethodMenu, &QMenu::aboutToShow, this, [this] {
        // The codes run opposite to the menu order: NLRFD 2 is ASD and 1 is LRFD, the same codes
        // the triggers below pass to SetDesignMethod.
        fActions->designASD->setChecked(fProject->NLRFD == 2);
        fActions->designLRFD->setChecked(fProject->NLRFD == 1);
    });
    connect(a.computationMethodsMenu, &QMenu::aboutToShow, this, [this] {
        fActions->methodDesignLoad->setChecked(fProject->METHOD == 1);
        fActions->methodShaftLength->setChecked(fProject->METHOD == 2);
    });
    connect(a.unitsEnglish, &QAction::triggered, this, [this] { SetUnits(1); });
    connect(a.unitsSI, &QAction::triggered, this, [this] { SetUnits(2); });
    connect(a.designASD, &QAction::triggered, this, [this] { SetDesignMethod(2); });
    connect(a.designLRFD, &QAction::triggered, this, [this] { SetDesignMethod(1); });
    connect(a.methodShaftLength, &QAction::triggered, this, [this] { SetComputationMethod(2); });
    connect(a.methodDesignLoad, &QAction::triggered, this, [this] { SetComputationMethod(1); });
}

void TMainForm::connectComputationCommands() {
    const TMainActions& a = *fActions;
    connect(a.computationMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateComputationMenu);
    connect(a.runAnalysis, &QAction::triggered, this, &TMainForm::RunAnalysisClick);
    connect(a.reliabilityAnalysis, &QAction::triggered, this, &TMainForm::ReliabilityAnalysisClick);
    connect(a.dataLoadTests, &QAction::triggered, this, &TMainForm::LoadTestsClick);
    // Edit Input opens the project file itself; Edit Run Notes and Edit Output open files from the
    // last run.
    connect(a.editInput, &QAction::triggered, this, [this] { OpenInEditor(fProject->FileName); });
    connect(a.editRunNotes, &QAction::triggered, this, [this] { OpenInEditor(RunFiles().notes); });
    connect(a.editOutput, &QAction::triggered, this, [this] { OpenInEditor(RunFiles().report); });
    connect(a.toolViewOutput, &QAction::triggered, this,
            [this] { OpenInEditor(RunFiles().report); });
    connect(a.graphicsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateGraphicsMenu);
}

void TMainForm::connectWindowAndHelpCommands() {
    const TMainActions& a = *fActions;
    connect(a.windowMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);
    connect(a.windowCascade, &QAction::triggered, fMdiArea, &QMdiArea::cascadeSubWindows);
    connect(a.windowArrangeIcons, &QAction::triggered, this, &TMainForm::ArrangeIcons);
    for (int i = 0; i < TMainActions::kWindowItems; ++i)
        connect(a.windowItems[i], &QAction::triggered, this, [this, i] {
            // The subwindow list is read at click time, and an index past its end is ignored, so a
            // slot whose window has closed does nothing.
            const QList<QMdiSubWindow*> windows = fMdiArea->subWindowList();
            if (i < windows.size())
                fMdiArea->setActiveSubWindow(windows.at(i));
        });
    connect(a.helpMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateHelpMenu);
    connect(a.helpContents, &QAction::triggered, this, [this] { OpenHelpFile(kHelpContents); });
    connect(a.helpUsersManual, &QAction::triggered, this, [this] { OpenHelpFile(kUsersManual); });
    connect(a.helpTechnicalManual, &QAction::triggered, this,
            [this] { OpenHelpFile(kTechnicalManual); });
    connect(a.helpCheckUpdates, &QAction::triggered, this, &TMainForm::OpenUpdateCheck);
    // Called once here so the Help items already have their state before the menu first opens.
    UpdateHelpMenu();
}

bool TMainForm::ChildExists(TChildKind kind) const {
    return fChildren->Exists(kind);
}

void TMainForm::ShowChild(TChildKind kind) {
    fChildren->Show(kind);
}

bool TMainForm::GetDataChanged() const {
    // Either mark counts: FChanged, or a change mark in any of the project's tables.
    return FChanged || fTables.GetChanged();
}

void TMainForm::SetDataChanged(bool changed) {
    if (changed) {
        // Setting the flag is recorded as a data change with an empty step name. Clearing it
        // resets both marks and shows the project anew in the summary dock.
        NoteDataChange({});
        return;
    }
    FChanged = false;
    fTables.ResetChanged();
    ShowProjectInSummary();
}

void TMainForm::SetTitle() {
    setWindowTitle(MainWindowTitle(fProject->FileName, fProject->ReadIncompletelyFrom));
}

void TMainForm::readSettingsAtCreation() {
    TMainSettings settings;
    // A missing or empty stored editor falls back to TMainSettings' default, and a missing or
    // empty folder falls back to the program folder.
    WordProcessor = settings.ReadWordProcessor().value_or(QString());
    if (WordProcessor.isEmpty())
        WordProcessor = TMainSettings::DefaultWordProcessor();
    CurDir = settings.ReadDirectory().value_or(QString());
    if (CurDir.isEmpty())
        CurDir = fProgramFolder;
}

// An unreadable editor or recent file leaves the editor and the recent list
// at their defaults.
void TMainForm::readSettingsAtFirstShow() {
    TMainSettings settings;
    const std::optional<QString> editor = settings.ReadWordProcessor();
    const std::optional<TRecentFiles> recent = settings.ReadRecentFiles();
    // If either setting cannot be read, both fall back to defaults together.
    if (!editor || !recent) {
        WordProcessor = TMainSettings::DefaultWordProcessor();
        PrevFile.Clear();
        return;
    }
    // A readable but empty editor setting keeps the editor chosen at creation.
    if (!editor->isEmpty())
        WordProcessor = *editor;
    PrevFile = *recent;
}

void TMainForm::UpdateRegister() {
    TMainSettings().Write(WordProcessor, CurDir, PrevFile);
}

// The first argument names the project to open; a name without an
// extension gets ".kv8d".
void TMainForm::openCommandLineProject() {
    if (fCommandLine.isEmpty())
        return;
    QString file = fCommandLine.constFirst();
    // Only the file-name part is checked for a dot, so a dotted folder does not count:
    // "dir.v2/proj" becomes "dir.v2/proj.kv8d".
    if (!QFileInfo(file).fileName().contains(QLatin1Char('.')))
        file += QLatin1String(".kv8d");
    const QFileInfo info(file);
    // A name that is not an existing file is ignored without a message.
    if (info.isFile())
        OpenByExtension(info.absoluteFilePath());
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The start-up work runs on the first show only; later shows, such as a restore from
    // minimized, skip it. The recent files are read before the command-line project is opened, and
    // the title is set after it.
    if (fShownBefore)
        return;
    fShownBefore = true;
    readSettingsAtFirstShow();
    openCommandLineProject();
    SetTitle();
    ApplyDesignMethodToLayerTable();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Settings are written only when the close goes ahead. A cancelled write-back or save query
    // keeps the window open and writes nothing.
    if (!WriteBackActiveChild() || !QuerySaveChanges()) {
        event->ignore();
        return;
    }
    UpdateRegister();
    DiscardChildWindows();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    // The drop is accepted before the checks. A refused save query still ends the drag as
    // accepted, but nothing is opened.
    event->acceptProposedAction();
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty() || !WriteBackActiveChild() || !QuerySaveChanges())
        return;
    const QFileInfo info(file);
    // Both the process's current folder and CurDir, the folder used by the file dialogs, move to
    // the folder of the dropped file.
    QDir::setCurrent(info.absolutePath());
    CurDir = info.absolutePath();
    OpenByExtension(info.absoluteFilePath());
}
