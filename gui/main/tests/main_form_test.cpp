/*
 * Covers the main window's project commands, the switches for design method and units, and how its
 * menus are enabled and filled. New, Open, Save, Save As, the command line, the recent list and a
 * dropped file are each tested. Each test builds the window through ShowForm and works with the
 * fixture's fake file dialogs and message boxes. A Save As that a test leaves unanswered counts as
 * cancelled, and message boxes give the answer set by answerWith. Menu items are checked after
 * emitting the menu's aboutToShow, which is when the window sets their enabled, checked and
 * visible states.
 */
#include "graph_catalogue.h"
#include "main_actions.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>

namespace {

using ProjectCommandsTest = MainWindowTest;
using MenuTest = MainWindowTest;

const char* const kExample = "sand-over-clay.kv8d";
const char* const kExampleTitle =
    "Sand over clay, 3 ft shaft, proposed length 50 ft (English units, ASD)";

// Finds an action by its object name; returns nullptr when none has that name.
QAction* action(TMainForm& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

// Matches the title exactly, including the & mnemonic, and returns the first such menu or nullptr.
QMenu* menu(TMainForm& form, const char* title) {
    for (QMenu* m : form.findChildren<QMenu*>())
        if (m->title() == QLatin1String(title))
            return m;
    return nullptr;
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(ProjectCommandsTest, SavingANewProjectOffersSaveAsTwiceAndCancellingStopsThePendingCommand) {
    TMainForm& form = ShowForm();
    form.Project().Title = "Edited";
    form.SetDataChanged(true);
    fMessages.answerWith(QMessageBox::Yes);

    form.FileNewClick(); // "Do you want to save any changes?" Yes, then Save As cancelled twice
    ASSERT_EQ(fFileDialogs.SaveRequests().size(), 2);
    const TSaveRequest& request = fFileDialogs.SaveRequests().first();
    EXPECT_EQ(request.title, "Save NewShaft As");
    // An unnamed project is offered as NewShaft.kv8d in the current folder.
    EXPECT_EQ(request.proposedFile, QDir(form.CurDir).filePath("NewShaft.kv8d"));
    EXPECT_EQ(request.filters, QStringList({"Qarvo 2017(*.kv8d)", "All File(*.*)"}));
    EXPECT_EQ(MessageTexts(), QStringList{"Do you want to save any changes?"});
    EXPECT_EQ(form.Project().Title, "Edited"); // New did not go on
    EXPECT_TRUE(form.Project().IsUnnamed());
    EXPECT_FALSE(form.filesaved);
    EXPECT_TRUE(form.GetDataChanged());

    // Closing asks the same question, and the two cancelled Save As offers refuse the close; the
    // offers made add up to four.
    EXPECT_FALSE(form.close()); // the same for closing the window
    EXPECT_EQ(fFileDialogs.SaveRequests().size(), 4);

    // No discards the edits, so New goes on and resets the title to the new project's "New Pile".
    fMessages.answerWith(QMessageBox::No);
    form.FileNewClick();
    EXPECT_EQ(form.Project().Title, "New Pile");
    EXPECT_FALSE(form.GetDataChanged());
}

// The proposed name swaps .kvd for .kv8d, and the dialog title names the old file, while the old
// file itself is never written.
TEST_F(ProjectCommandsTest, AnOlderFormatProjectIsSavedUnderTheSameNameWithTheCurrentExtension) {
    TMainForm& form = ShowForm();
    const QString oldFile = InFolder("job.kvd");
    QFile f(oldFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("older layout\r\n");
    f.close();
    form.Project().FileName = oldFile;
    form.CurDir = fFolder.path();

    form.FileSaveClick(); // cancelled twice: the older file is left alone
    ASSERT_EQ(fFileDialogs.SaveRequests().size(), 2);
    EXPECT_EQ(fFileDialogs.SaveRequests().first().proposedFile, InFolder("job.kv8d"));
    EXPECT_EQ(fFileDialogs.SaveRequests().first().title, "Save Job.kvd As");
    EXPECT_EQ(contents(oldFile), "older layout\r\n");

    form.SetDataChanged(true);
    fMessages.answerWith(QMessageBox::Yes);
    form.FileNewClick(); // saving declined twice: nothing is lost
    EXPECT_EQ(form.Project().FileName, oldFile);
    EXPECT_TRUE(form.GetDataChanged());
    EXPECT_EQ(contents(oldFile), "older layout\r\n");

    fFileDialogs.AnswerSave(InFolder("job.kv8d"));
    form.FileSaveClick();
    EXPECT_EQ(form.Project().FileName, InFolder("job.kv8d"));
    EXPECT_EQ(form.windowTitle(), "Qarvo 2017.8.8 - Job");
    // The saved text starts with the default "New Pile" title of the project ShowForm created, and
    // the window title shows the base name capitalised as "Job".
    EXPECT_TRUE(contents(InFolder("job.kv8d")).startsWith("New Pile"));
    EXPECT_EQ(contents(oldFile), "older layout\r\n");
}

// A name with no extension gets .kv8d appended; a name that does not exist or has another
// extension leaves a new, unnamed project.
TEST_F(ProjectCommandsTest, TheCommandLineOpensAProjectAddingTheExtensionToANameWithoutOne) {
    CopyExample(kExample, "job.kv8d");
    const struct {
        QString argument;
        QString opened; // empty: a new project
    } cases[] = {
        {InFolder("job"), InFolder("job.kv8d")},
        {InFolder("job.kv8d"), InFolder("job.kv8d")},
        {InFolder("missing"), ""},
        {InFolder("job.txt"), ""},
    };
    for (const auto& c : cases) {
        TMainForm& form = ShowForm({c.argument});
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(form.Project().IsUnnamed()) << c.argument.toStdString();
            EXPECT_EQ(form.windowTitle(), "Qarvo 2017.8.8 - NewShaft");
            continue;
        }
        EXPECT_EQ(form.Project().FileName, c.opened) << c.argument.toStdString();
        EXPECT_EQ(form.Project().Title, kExampleTitle);
        EXPECT_EQ(form.windowTitle(), "Qarvo 2017.8.8 - Job");
        EXPECT_EQ(form.CurDir, fFolder.path());
        EXPECT_EQ(QDir::currentPath(), fFolder.path());
        // PrevFile[0] is the most recent entry, so the opened file heads the recent list.
        EXPECT_EQ(form.PrevFile[0], c.opened);
        EXPECT_FALSE(form.GetDataChanged());
    }
}

// Opening the file already first in the list writes nothing, so the Directory value stays as
// stored.
TEST_F(ProjectCommandsTest, OpeningTheFileFirstInTheRecentListDoesNotRewriteTheSettings) {
    const QString first = CopyExample(kExample, "first.kv8d");
    const QString second = CopyExample(kExample, "second.kv8d");
    StoredSettings()->setValue("File1", first);
    StoredSettings()->setValue("Directory", "/untouched");
    TMainForm& form = ShowForm();

    form.OpenFileName(first, 1);
    EXPECT_EQ(StoredSettings()->value("Directory").toString(), "/untouched");

    // Another file moves to the front: File1 becomes second.kv8d, first.kv8d moves to File2, and
    // Directory is rewritten with the folder.
    form.OpenFileName(second, 1);
    auto stored = StoredSettings();
    EXPECT_EQ(stored->value("File1").toString(), second);
    EXPECT_EQ(stored->value("File2").toString(), first);
    EXPECT_EQ(stored->value("Directory").toString(), fFolder.path());

    fMessages.answerWith(QMessageBox::No);
    // The index counts from zero, so 1 opens the second entry, which then moves back to the front.
    form.OpenPrevFile(1); // the recent item "2 first.kv8d"
    EXPECT_EQ(form.Project().FileName, first);
    EXPECT_EQ(form.PrevFile[0], first);
    EXPECT_EQ(form.PrevFile[1], second);
}

TEST_F(ProjectCommandsTest, OpenAsksInTheCurrentFolderAndReadsWithTheChosenFilter) {
    const QString file = CopyExample(kExample, "pier.kv8d");
    TMainForm& form = ShowForm();
    form.CurDir = fFolder.path();
    // The filter index counts from 1 in the order listed below: 1 is Qarvo 2017 and 3 is Qarvo
    // 6.0.
    fFileDialogs.AnswerOpen(file, 1);
    form.FileOpenClick();
    ASSERT_EQ(fFileDialogs.OpenRequests().size(), 1);
    EXPECT_EQ(fFileDialogs.OpenRequests().first().title, "Open");
    EXPECT_EQ(fFileDialogs.OpenRequests().first().folder, fFolder.path());
    EXPECT_EQ(fFileDialogs.OpenRequests().first().filters,
              QStringList({"Qarvo 2017(*.kv8d)", "Qarvo 2012(*.kvd)", "Qarvo 6.0(*.kvd)",
                           "All Files(*.*)"}));
    EXPECT_EQ(form.Project().Title, kExampleTitle);

    // A current-format file read as an older layout fails; the message is
    // the reader's, the project keeps what was read and is unchanged.
    fFileDialogs.AnswerOpen(file, 3);
    form.FileOpenClick();
    ASSERT_EQ(fMessages.messages().size(), 1);
    EXPECT_EQ(fMessages.messages().first().kind, TMessageKind::Information);
    EXPECT_FALSE(form.GetDataChanged());
}

// A project with a typo is read only in part; Save and Run then ask for a
// new name, and the file it came from is never written.
TEST_F(ProjectCommandsTest, AProjectReadInPartIsNeverSavedOverItsFile) {
    const QString file = CopyExample(kExample, "job.kv8d");
    QByteArray text = contents(file);
    // A letter O inside a number makes the reader stop partway, so the project is taken as
    // unnamed.
    text.replace("2 1 1 1 0 2 0 0 0 0 0", "2 1 1 1O 0 2 0 0 0 0 0");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    TMainForm& form = ShowForm({file});
    ASSERT_EQ(fMessages.messages().size(), 1);
    EXPECT_TRUE(form.Project().IsUnnamed());
    EXPECT_EQ(form.windowTitle(), "Qarvo 2017.8.8 - NewShaft (read incompletely from job.kv8d)");

    form.SetDataChanged(true);
    form.FileSaveClick(); // Save As, cancelled twice
    form.RunAnalysisClick(); // the run saves first: Save As again, cancelled
    // At least three Save As offers: two for Save and at least one for the run's own save, and the
    // source file keeps the typo.
    EXPECT_GE(fFileDialogs.SaveRequests().size(), 3);
    EXPECT_EQ(contents(file), text);

    fFileDialogs.AnswerSave(InFolder("mended.kv8d"));
    form.FileSaveClick();
    EXPECT_EQ(form.Project().FileName, InFolder("mended.kv8d"));
    EXPECT_EQ(form.windowTitle(), "Qarvo 2017.8.8 - Mended");
    EXPECT_EQ(contents(file), text);
}

TEST_F(ProjectCommandsTest, AFileDroppedOnTheWindowIsOpened) {
    const QString file = CopyExample(kExample, "dropped.kv8d");
    TMainForm& form = ShowForm();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The drag is accepted on entering, and the drop then opens the file and sets CurDir to its
    // folder.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(form.Project().FileName, file);
    EXPECT_EQ(form.CurDir, fFolder.path());
}

// NLRFD 1 is LRFD and 2 is ASD; LRFD shows its two factor columns and their comment text.
TEST_F(ProjectCommandsTest, TheDesignMethodSwitchesTheLrfdColumnsAndTheFactorOfSafetyItem) {
    TMainForm& form = ShowForm();
    const struct {
        const char* item;
        int nlrfd;
        bool lrfdColumns;
        bool factorOfSafety;
    } cases[] = {
        {"DesignLRFD", 1, true, false},
        {"DesignASD", 2, false, true},
    };
    for (const auto& c : cases) {
        // The layer table is opened first so the check below can see that the switch closes it.
        form.ShowChild(TChildKind::SoilLayers);
        // The changed flag is cleared so the check below shows that the switch itself sets it.
        form.SetDataChanged(false);
        action(form, c.item)->trigger();
        EXPECT_EQ(form.Project().NLRFD, c.nlrfd);
        TGridTable& layers = form.Tables().D();
        EXPECT_EQ(layers.Column(TProjectTables::kLrfdSideFriction).Visible, c.lrfdColumns)
            << c.item;
        EXPECT_EQ(layers.Column(TProjectTables::kLrfdEndBearing).Visible, c.lrfdColumns) << c.item;
        EXPECT_EQ(layers.Comments.contains("LRFD Resistance Factors"), c.lrfdColumns) << c.item;
        EXPECT_TRUE(layers.Comments.startsWith("Max. Side Friction and Max. End Bearing:\r"));
        EXPECT_FALSE(form.ChildExists(TChildKind::SoilLayers)) << "the layer table is rebuilt";
        EXPECT_TRUE(form.GetDataChanged());

        emit menu(form, "&Data")->aboutToShow();
        // The Data menu's factor-of-safety item is enabled only under ASD, while the tool button
        // stays enabled under both.
        EXPECT_EQ(action(form, "DataFactorOfSafety")->isEnabled(), c.factorOfSafety) << c.item;
        EXPECT_TRUE(action(form, "ToolFactorOfSafety")->isEnabled()) << c.item;
        emit menu(form, "Design Method (ASD or LRFD)")->aboutToShow();
        EXPECT_EQ(action(form, "DesignLRFD")->isChecked(), c.nlrfd == 1);
        EXPECT_EQ(action(form, "DesignASD")->isChecked(), c.nlrfd == 2);
    }
}

TEST_F(ProjectCommandsTest, TheUnitsSwitchConvertsTheProjectAndMarksItChanged) {
    TMainForm& form = ShowForm();
    form.Project().PD = 10.0;
    action(form, "UnitsSI")->trigger();
    EXPECT_EQ(form.Project().fUnits, 2);
    // PD of 10 ft becomes 3.048 m (10 × 0.3048), and fUnits 2 marks SI.
    EXPECT_NEAR(form.Project().PD, 3.048, 1e-9);
    EXPECT_TRUE(form.GetDataChanged());
    emit menu(form, "&Units")->aboutToShow();
    EXPECT_TRUE(action(form, "UnitsSI")->isChecked());
    EXPECT_FALSE(action(form, "UnitsEnglish")->isChecked());

    form.SetDataChanged(false);
    action(form, "UnitsSI")->trigger(); // the current system again changes nothing
    EXPECT_FALSE(form.GetDataChanged());
}

TEST_F(ProjectCommandsTest, TheEditorThatCannotStartIsReported) {
    const QString file = CopyExample(kExample, "pier.kv8d");
    TMainForm& form = ShowForm({file});
    form.WordProcessor = InFolder("no-such-editor");
    emit menu(form, "&Computation")->aboutToShow();
    ASSERT_TRUE(action(form, "EditInput")->isEnabled());
    // EditOutput stays disabled while no .kv8o report exists.
    EXPECT_FALSE(action(form, "EditOutput")->isEnabled()); // no report yet
    action(form, "EditInput")->trigger();
    EXPECT_EQ(MessageTexts(), QStringList{"An error occurred in running the Word Processor"});
}

TEST_F(MenuTest, CommandsAreEnabledByTheResultsAndOpenOneWindowOfEachKind) {
    TMainForm& form = ShowForm();
    // Graphs and their export wait for results.
    for (const char* name : {"ExportExcel", "mSkin", "SpeedButton8", "SpeedButton22"})
        EXPECT_FALSE(action(form, name)->isEnabled()) << name;
    for (const char* name : {"DataTitle", "DataShaftProperties", "DataSoilLayers", "DataWaterTable",
                             "DataControlOptions", "HelpAbout", "ViewElevation", "View3D",
                             "MethodShaftLength", "MethodDesignLoad"})
        EXPECT_TRUE(action(form, name)->isEnabled()) << name;
    EXPECT_TRUE(action(form, "RunAnalysis")->isEnabled());
    EXPECT_FALSE(action(form, "ToolViewOutput")->isEnabled());

    action(form, "DataTitle")->trigger();
    // A second trigger brings the open window to the front, so the MDI area still holds one.
    action(form, "DataTitle")->trigger(); // brought to the front, not opened twice
    EXPECT_TRUE(form.ChildExists(TChildKind::Title));
    EXPECT_EQ(form.MdiArea().subWindowList().size(), 1);
    emit menu(form, "&Window")->aboutToShow();
    // The Window menu shows one item for each open child window, titled as that window.
    EXPECT_TRUE(action(form, "WindowItem1")->isVisible());
    EXPECT_EQ(action(form, "WindowItem1")->text(), "Project Title");
    EXPECT_FALSE(action(form, "WindowItem2")->isVisible());

    emit menu(form, "&Graphics")->aboutToShow();
    EXPECT_FALSE(action(form, "mSkin")->isEnabled()) << "no results are loaded";

    // The Show 3D View menu and its tool are visible only while a 3D view is open.
    EXPECT_FALSE(menu(form, "Show 3D View")->menuAction()->isVisible());
    action(form, "View3D")->trigger();
    EXPECT_TRUE(menu(form, "Show 3D View")->menuAction()->isVisible());
    EXPECT_TRUE(action(form, "SpeedButton14")->isVisible());
    form.FileNewClick(); // the new project closes every child window
    EXPECT_FALSE(form.ChildExists(TChildKind::View3D));
    EXPECT_FALSE(menu(form, "Show 3D View")->menuAction()->isVisible());
    EXPECT_FALSE(action(form, "SpeedButton14")->isVisible());
}

TEST_F(MenuTest, TheLengthVariationsAreOfferedOneAtATimeWithAGivenLength) {
    TMainForm& form = ShowForm();
    const struct {
        const char* what;
        int method, ipent, ichart;
        bool lengthsEnabled, lengthsChecked, chartsEnabled, chartsChecked;
    } cases[] = {
        {"design load given", 1, 1, 0, false, false, false, false},
        {"length given", 2, 0, 0, true, false, true, false},
        {"multiple lengths", 2, 1, 0, true, true, false, false},
        {"design charts", 2, 0, 1, false, false, true, true},
    };
    // A design load given (METHOD 1) disables both items. With a length given (METHOD 2), IPENT 1
    // turns on multiple lengths and disables charts, IChart 1 does the reverse, and with neither
    // both are offered.
    for (const auto& c : cases) {
        form.Project().METHOD = c.method;
        form.Project().IPENT = c.ipent;
        form.Project().IChart = c.ichart;
        emit menu(form, "&Data")->aboutToShow();
        EXPECT_EQ(action(form, "DataMultipleLengths")->isEnabled(), c.lengthsEnabled) << c.what;
        EXPECT_EQ(action(form, "DataMultipleLengths")->isChecked(), c.lengthsChecked) << c.what;
        EXPECT_EQ(action(form, "DataDesignCharts")->isEnabled(), c.chartsEnabled) << c.what;
        EXPECT_EQ(action(form, "DataDesignCharts")->isChecked(), c.chartsChecked) << c.what;
    }
}

// The Graphics menu and the graph tools follow the graph catalogue: its
// items in its order, a separator between two groups, the export last.
TEST_F(MenuTest, TheGraphicsMenuAndTheGraphToolsAreThoseOfTheCatalogue) {
    TMainForm& form = ShowForm();
    QStringList items;
    // A separator is recorded as "|" followed by its object name, so the named N10 separator can
    // be told from plain ones.
    for (const QAction* item : menu(form, "&Graphics")->actions())
        items << (item->isSeparator() ? "|" + item->objectName() : item->objectName());
    QStringList expected;
    const TGraphCommand* previous = nullptr;
    for (const TGraphCommand& command : GraphCommands()) {
        // A separator goes between two groups; the one before the Curves group is named N10.
        if (previous && previous->Group != command.Group)
            expected << (command.Group == TGraphGroup::Curves ? "|N10" : "|");
        expected << command.Item;
        previous = &command;
    }
    expected += {"|", "ExportExcel"};
    EXPECT_EQ(items, expected);
    // N10 comes directly before the first Curves item, Tzcurvesaveraged.
    EXPECT_EQ(items.indexOf("|N10"), items.indexOf("Tzcurvesaveraged") - 1);
    EXPECT_EQ(action(form, "mCombine")->text(), "Combined Plots vs Depth (Initial Diameter)");
    // The trailing space is part of the catalogue's text.
    EXPECT_EQ(action(form, "fsmTip")->text(), "ASD/LRFD Tip Resistance vs Depth ");

    // Every graph tool in the catalogue has a button, and the button's tooltip is the tool's hint.
    for (const TGraphTool& tool : GraphTools()) {
        const QAction* button = action(form, tool.Button);
        ASSERT_NE(button, nullptr) << tool.Button;
        EXPECT_EQ(button->toolTip(), tool.Hint);
    }
}

TEST_F(ProjectCommandsTest, ASmallDialogOpensAtItsOwnSizeOverAMaximizedWindowWithoutAMaximizeButton) {
    TMainForm& form = ShowForm({CopyExample("sand-over-clay.kv8d", "pier.kv8d")});
    form.ShowChild(TChildKind::ElevationView);
    // The elevation view is maximised, so the next child would open maximised unless the dialog is
    // kept at its own size.
    form.MdiArea().activeSubWindow()->showMaximized();
    form.ShowChild(TChildKind::WaterTable);
    const QMdiSubWindow* dialog = form.MdiArea().activeSubWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isMaximized());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->widget()->size(), dialog->widget()->sizeHint());
}
