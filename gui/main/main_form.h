// TMainForm: the program's main window. It holds the current project and
// the tables of its soil profile, opens every dialog, graph and view as a
// child window, manages the project file (new, open, save, save as, recent
// files, dropped files, the command line), keeps the changed flag and the
// user's settings, starts the text editor and runs the analysis.
#pragma once

#include "child_windows.h"
#include "program_data.h"
#include "project_tables.h"
#include "recent_files.h"
#include "run_sequence.h"

#include "plot_models.h"

struct TBoringProfile;

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QMdiArea;
class TMainActions;
class TResultsSummaryDock;
struct TReportSigners;
class TProjectHistory;
struct TResultsState;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // `programFolder` is the program's own folder: the engine library and the
    // manuals lie beside it or in the installed layout (engine_location.h);
    // `commandLine` the program's arguments after its name.
    explicit TMainForm(QString programFolder, QStringList commandLine = {},
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    TProgramData& Project() { return *fProject; }
    const TPlotModels& Plots() const { return fPlots; }
    TProjectTables& Tables() { return fTables; }
    QMdiArea& MdiArea() { return *fMdiArea; }

    // --- child windows, at most one of each kind ---
    bool ChildExists(TChildKind kind) const;
    void ShowChild(TChildKind kind);

    // --- changed flag: FChanged or a change mark of an owned table ---
    bool GetDataChanged() const;
    // Setting sets FChanged and tells the undo history that the project may
    // have changed; clearing also clears the change mark of every owned
    // table.
    void SetDataChanged(bool changed);

    // --- undo history of the project's data ---
    TProjectHistory& History() { return *fHistory; }
    // Undo and Redo of the Edit menu: the active child window writes back
    // first, so that what was typed there is the change undone.
    void EditUndoClick();
    void EditRedoClick();

    // --- project commands ---
    void FileNewClick();
    void FileOpenClick();
    // Lists the installed examples and opens a copy of the chosen one.
    void OpenExampleClick();
    // File > Import Boring Log: an AGS4 file or a layer table made into a
    // new project, or into the open project's soil layers as one step of
    // the undo history.
    void ImportBoringLogClick();
    // The import's two ends, after the dialog; the review is kept beside the
    // project when it is saved next.
    void ImportAsNewProject(const TBoringProfile& profile, UnitSystem units);
    void ImportIntoOpenProject(const TBoringProfile& profile);
    // Opens a copy of the installed example `example` (OpenExampleClick's
    // choice) from the folder of the copies, after the save-changes query.
    void OpenExample(const QString& example);
    void FileSaveClick();
    void FileSaveAsClick();
    // Asks for the report's signers and file, writes the calculation report
    // of the last run and opens it; a project changed since its run is refused.
    void ExportReportClick();
    // Writes the report of the saved project's last run into `file`; false,
    // with the reason shown, when it could not be written.
    bool ExportReport(const QString& file, const TReportSigners& signers);
    // Opens `fileName` with the reader of filter 1 (current format), 2 or 4
    // (the newer older layout) or 3 (the oldest layout).
    void OpenFileName(const QString& fileName, int filter);
    // Opens the recent file `index` (from 0) after the save-changes query.
    void OpenPrevFile(int index);
    void SetUnits(int units);
    void SetDesignMethod(int nlrfd);       // 1 LRFD, 2 ASD
    void SetComputationMethod(int method); // 1 design load, 2 shaft length
    void RunAnalysisClick();
    // Saves a new or changed project as Run does, then shows the
    // reliability window of the saved project.
    void ReliabilityAnalysisClick();
    // Data > Load Tests: the tests kept beside the saved project; when they
    // change, the load-settlement graphs show them anew.
    void LoadTestsClick();
    void ShowLoadTestsAnew();
    // True when every layer is at least 2 ft (0.6 m) thick; warns otherwise.
    bool CheckData();
    // Writes back the active window and saves the project; true when the
    // saved file is the project on the screen, named, with layers thick
    // enough to run.
    bool SaveForRun();
    // As SaveForRun, but a saved project that was not changed keeps its
    // file as it is, so that its last run's results stay current.
    bool SaveIfChanged();

    // --- state ---
    bool FChanged = false;
    bool filesaved = true; // false after a Save As dialog was cancelled
    QString CurDir;        // folder of the Open and Save As dialogs
    QString WordProcessor; // the external text editor
    bool ShowOutput = false;
    bool showtzcurves = false;
    bool showloadcurves = false;
    TRecentFiles PrevFile;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // construction and start-up
    void createMdiArea();
    void createChildWindows();
    void connectFileCommands();
    void createHistory();
    void connectEditCommands();
    void connectDataCommands();
    void connectComputationCommands();
    void connectWindowAndHelpCommands();
    void connectChildCommands();
    void connectDataWindows();
    void connectGraphs();
    void connectExport();
    void connect3DView();
    void createSummaryDock();
    TChildFactories childFactories();
    TChildWindow newView3D();
    void closeOwnWindows();
    void readSettingsAtCreation();
    void readSettingsAtFirstShow();
    void openCommandLineProject();

    // the project
    void NewProject();
    // A change of the project's data named `step` ("Soil Layers edit"), for
    // the undo history; marks the project changed.
    void NoteDataChange(const QString& step);
    std::function<void()> changedBy(const char* step);
    // The changed flag follows the undo history: clear at the saved step.
    void followHistory();
    // Puts a text of the undo history back into the project and shows it in
    // every open data window.
    void RestoreProject(const QByteArray& text);
    // Shows the project's data anew in every open data window.
    void ShowProjectInOpenWindows();
    QString fPendingImportReview;
    void SetTitle();
    void UpdateRegister();
    void UpdatePrevFile(const QString& fileName);
    void OpenByExtension(const QString& fileName);
    bool QuerySaveChanges();
    bool WriteBackActiveChild();
    void Save();
    void WriteProjectFile();
    void ClearResults();
    void LoadResults(bool freshRun);
    bool SaveAs();
    void UpdateResultTools();
    void ApplyDesignMethodToLayerTable();
    void CloseChildWindows();
    void DiscardChildWindows();
    bool ReadPlotData(const QString& plotFile, bool freshRun);
    void FinishRun(const QString& projectFolder);
    void ShowSummaryOfResults();
    void ShowProjectInSummary();
    void ShowDataChangeInSummary();
    void OpenCaseCapacityGraph(int index);

    // menus opening
    void UpdateFileMenu();
    void UpdateEditMenu();
    void UpdateDataMenu();
    void UpdateComputationMenu();
    void UpdateGraphicsMenu();
    TResultsState Results() const;
    void UpdateWindowMenu();
    void UpdateHelpMenu();
    void UpdateCommandStates();
    void Show3DControls(bool shown);
    void ArrangeIcons();

    // external programs
    void OpenInEditor(const QString& file);
    QString HelpFile(const char* name) const;
    void OpenHelpFile(const char* name);
    static constexpr const char* kHelpContents = "Qarvo_2017.chm";
    static constexpr const char* kUsersManual = "Qarvo 2017 Users Manual.pdf";
    static constexpr const char* kTechnicalManual = "Qarvo Technical Manual.pdf";
    void OpenUpdateCheck();
    TRunFiles RunFiles() const;

    QString fProgramFolder;
    QStringList fCommandLine;
    TProjectTables fTables;
    std::unique_ptr<TProgramData> fProject;
    // The graphs of the results; each owns its window while it is open.
    TPlotModels fPlots;
    // The length-variation windows, top-level while open.
    QPointer<class TfrmVaryLength> fVaryLength;
    QPointer<class TfrmDesignCharts> fDesignCharts;
    QPointer<class TfrmReliability> fReliability;
    TRunSequence fRunSequence;
    QMdiArea* fMdiArea = nullptr;
    TChildWindows* fChildren = nullptr;
    TMainActions* fActions = nullptr;
    TResultsSummaryDock* fSummary = nullptr;
    TProjectHistory* fHistory = nullptr;
    bool fShownBefore = false;
};
