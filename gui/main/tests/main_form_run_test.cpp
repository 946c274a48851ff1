/*
 * Covers the Run Analysis command and the layer thickness check it makes. The check is tested
 * directly as a function over a table of cases. The command tests copy an example into the
 * fixture's temporary folder, open it through ShowForm and click Run. Then they read the texts the
 * fake message boxes collected, the files left in that folder and the current directory. A save
 * that fails, a layer that is too thin or a missing engine each stop the run with one message and
 * no .kv8o report. An engine error keeps the previous report and graphs.
 */
#include "layer_thickness_check.h"
#include "main_window_fixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>

#include <optional>
#include <vector>

namespace {

using RunCommandTest = MainWindowTest;

// Copied under the name pier.kv8d, so every file a run writes is named pier.* in the fixture's
// folder.
const char* const kExample = "sand-over-clay.kv8d";

// Resizes the layer table to one row per bottom and writes each bottom into its row's kLayerBottom
// column; an empty vector leaves zero rows.
void setLayerBottoms(TGridTable& layers, const std::vector<double>& bottoms) {
    layers.SetRowCount(static_cast<int>(bottoms.size()));
    for (std::size_t row = 0; row < bottoms.size(); ++row)
        layers.SetFloatValue(TProjectTables::kLayerBottom, static_cast<int>(row), bottoms[row]);
}

} // namespace

// A layer's thickness is its bottom minus the previous bottom, and the first is counted from zero:
// {20, 21.5, 40} gives 20, 1.5 and 18.5, so layer 2 is named. The minimum is 2 ft in English units
// and 0.6 m in SI, and a thickness equal to it passes. Only the first thin layer is reported: {10,
// 11, 11.5} gives 10, 1 and 0.5, and only layer 2 is named. The locale sets the decimal separator
// of both numbers.
TEST(LayerThicknessCheck, TheFirstLayerThinnerThanTheMinimumIsNamedInTheUsersNumberFormat) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char* what;
        UnitSystem units;
        std::vector<double> bottoms;
        QLocale locale;
        // std::nullopt means the check must return no warning at all.
        std::optional<QString> warning;
    } cases[] = {
        {"second layer 1.5 ft",
         UnitSystem::English,
         {20, 21.5, 40},
         english,
         "Layer of thickness should be at least 2 ft\nto avoid numerical errors. \n"
         "Please check layer 2 . Thickness = 1.5 ft"},
        {"exactly 2 ft passes", UnitSystem::English, {20, 22, 24}, english, std::nullopt},
        {"first layer counts from the ground",
         UnitSystem::English,
         {1, 10},
         english,
         "Layer of thickness should be at least 2 ft\nto avoid numerical errors. \n"
         "Please check layer 1 . Thickness = 1 ft"},
        {"first thin layer only",
         UnitSystem::English,
         {10, 11, 11.5},
         english,
         "Layer of thickness should be at least 2 ft\nto avoid numerical errors. \n"
         "Please check layer 2 . Thickness = 1 ft"},
        {"0.5 m in SI",
         UnitSystem::SI,
         {0.5, 3},
         english,
         "Layer of thickness should be at least 0.6 m\nto avoid numerical errors. \n"
         "Please check layer 1 . Thickness = 0.5 m"},
        {"0.6 m typed in decimals passes",
         UnitSystem::SI,
         {0.7, 1.3, 100.6, 101.2},
         english,
         std::nullopt},
        {"decimal comma",
         UnitSystem::SI,
         {3, 3.45},
         german,
         "Layer of thickness should be at least 0,6 m\nto avoid numerical errors. \n"
         "Please check layer 2 . Thickness = 0,45 m"},
        {"no layers", UnitSystem::English, {}, english, std::nullopt},
    };
    for (const auto& c : cases) {
        TProjectTables tables;
        setLayerBottoms(tables.D(), c.bottoms);
        // Comparing optionals makes a warning where none is expected, or none where one is, fail
        // as well; c.what labels the failing case.
        EXPECT_EQ(ThinLayerWarning(tables.D(), c.units, c.locale), c.warning) << c.what;
    }
}

// The changed title makes the run save first, and the report containing "Pier 3" shows the run
// used the saved data.
TEST_F(RunCommandTest, RunsTheSavedProjectAndLeavesNoScratchFiles) {
    const QString project = CopyExample(kExample, "pier.kv8d");
    TMainForm& form = ShowForm({project});
    form.Project().Title = "Pier 3";
    form.SetDataChanged(true);
    form.ShowChild(TChildKind::Title); // writes its title back before the run
    // The current directory is moved away so the check below can show that the run leaves it at
    // the project's folder.
    QDir::setCurrent("/");

    form.RunAnalysisClick();
    ASSERT_EQ(MessageTexts(),
              QStringList{"Computations are completed.\n"
                          "Please, check output file for results or error messages."});
    EXPECT_EQ(fMessages.messages().first().kind, TMessageKind::Information);
    EXPECT_FALSE(form.GetDataChanged()) << "saved before the run";
    EXPECT_TRUE(QFile(InFolder("pier.kv8o")).exists());
    // The run keeps these outputs beside the project and deletes its working files, including
    // names.dat and TZDIAM.DAT.
    for (const char* kept : {"pier.kv8p", "pier.kv8r", "pier.kv8z"})
        EXPECT_TRUE(QFile::exists(InFolder(kept))) << kept;
    for (const char* scratch :
         {"names.dat", "TZDIAM.DAT", "pier.kv8w", "pier.kv8t", "pier.kv8q", "pier.kv8l"})
        EXPECT_FALSE(QFile::exists(InFolder(scratch))) << scratch;
    QFile report(InFolder("pier.kv8o"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("Pier 3"));
    EXPECT_EQ(QDir::currentPath(), fFolder.path());
    EXPECT_EQ(form.CurDir, fFolder.path());
    EXPECT_FALSE(form.ChildExists(TChildKind::Title)) << "a completed run closes the child windows";
    // After a completed run the plot data are loaded, so the graph commands and the output view
    // become enabled.
    EXPECT_TRUE(form.ShowOutput) << "the plot data file is read after the run";
    EXPECT_TRUE(form.showtzcurves);
    EXPECT_TRUE(form.findChild<QAction*>("SpeedButton8")->isEnabled()) << "the graph buttons follow the results";
    EXPECT_TRUE(form.findChild<QAction*>("ToolViewOutput")->isEnabled());
}

// Opening the reliability window saves a changed project, as a run does,
// but leaves an unchanged one's file alone: rewriting it would make the last
// run's results look older than the project, and the report refuse them.
TEST_F(RunCommandTest, ReliabilityAnalysisSavesAChangedProjectOnly) {
    const QString project = CopyExample(kExample, "pier.kv8d");
    // The file is dated an hour back so a rewrite is seen in the file time; the file is opened
    // because QFileDevice::setFileTime works only on an open file.
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
    }
    TMainForm& form = ShowForm({project});

    form.ReliabilityAnalysisClick();
    // Compared in whole seconds.
    EXPECT_EQ(QFileInfo(project).lastModified().toSecsSinceEpoch(), anHourAgo.toSecsSinceEpoch());

    form.Project().Title = "Pier 3";
    form.SetDataChanged(true);
    form.ReliabilityAnalysisClick();
    EXPECT_GT(QFileInfo(project).lastModified(), anHourAgo);
    EXPECT_FALSE(form.GetDataChanged());
    // Neither opening of the reliability window shows a message, including on the save.
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(RunCommandTest, AMissingEngineFailsToInitialiseAndRunsNothing) {
    const QString project = CopyExample(kExample, "pier.kv8d");
    // The second argument is the program folder; the fixture's folder holds no engine, so
    // initialisation fails.
    TMainForm& form = ShowForm({project}, fFolder.path()); // no engine in this folder
    QDir::setCurrent("/");
    form.RunAnalysisClick();
    EXPECT_EQ(MessageTexts(), QStringList{"Attempt to initialize DLL failed"});
    EXPECT_FALSE(QFile::exists(InFolder("pier.kv8o")));
    EXPECT_FALSE(QFile::exists(InFolder("names.dat")));
    // The current directory and CurDir end at the project's folder even when nothing ran.
    EXPECT_EQ(QDir::currentPath(), fFolder.path());
    EXPECT_EQ(form.CurDir, fFolder.path());
}

// An unnamed project must be saved before a run; the fake dialog cancels the two Save As offers,
// so nothing is run or reported.
TEST_F(RunCommandTest, AnUnnamedProjectWhoseSaveAsIsCancelledTwiceIsNotRun) {
    TMainForm& form = ShowForm();
    form.RunAnalysisClick();
    EXPECT_EQ(fFileDialogs.SaveRequests().size(), 2);
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_FALSE(form.filesaved);
    EXPECT_FALSE(QFile::exists(QDir(form.CurDir).filePath("NewShaft.kv8o")));
}

TEST_F(RunCommandTest, ATooThinLayerStopsTheRunWithAWarning) {
    const QString project = CopyExample(kExample, "pier.kv8d");
    TMainForm& form = ShowForm({project});
    // Bottoms 20 and 21.5 make layer 2 1.5 ft thick, under the 2 ft minimum.
    setLayerBottoms(form.Tables().D(), {20, 21.5});
    form.RunAnalysisClick();
    ASSERT_EQ(fMessages.messages().size(), 1);
    EXPECT_EQ(fMessages.messages().first().kind, TMessageKind::Warning);
    EXPECT_TRUE(
        fMessages.messages().first().text.endsWith("Please check layer 2 . Thickness = 1.5 ft"));
    EXPECT_FALSE(QFile::exists(InFolder("pier.kv8o")));
}

TEST_F(RunCommandTest, AProjectThatCannotBeSavedIsNotRun) {
    const QString project = CopyExample(kExample, "pier.kv8d");
    TMainForm& form = ShowForm({project});
    // A path in a folder that does not exist makes the save before the run fail, and the run stops
    // at the save error.
    form.Project().FileName = InFolder("no-such-folder/pier.kv8d");
    form.RunAnalysisClick();
    EXPECT_EQ(MessageTexts(), QStringList{"An error occurred during saving"});
    EXPECT_FALSE(QFile::exists(InFolder("pier.kv8o")));
}

TEST_F(RunCommandTest, ARunEndingOnAnEngineErrorQuotesItAndKeepsThePreviousResults) {
    const QString project = CopyExample(kExample, "pier.kv8d");
    TMainForm& form = ShowForm({project});
    // The first run makes the results that the failing run must keep; the messages are cleared so
    // that only the second run's are counted.
    form.RunAnalysisClick();
    ASSERT_TRUE(form.ShowOutput);
    QFile report(InFolder("pier.kv8o"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray previousReport = report.readAll();
    report.close();
    fMessages.clear();

    // A minimum shaft diameter of 0 is outside the engine's 0.001 to 50 ft range, so the engine
    // refuses the input file and its text is quoted in one Error message.
    form.Project().DSTART = 0;
    form.SetDataChanged(true);
    form.RunAnalysisClick();
    ASSERT_EQ(fMessages.messages().size(), 1) << MessageTexts().join("|").toStdString();
    EXPECT_EQ(fMessages.messages().first().kind, TMessageKind::Error);
    EXPECT_EQ(MessageTexts().first(),
              "The analysis could not be completed: THE INPUT DATA FILE CANNOT BE READ AT LINE 4, "
              "ITEM 1: the minimum shaft diameter DSTART is 0; it must be from 0.001 to 50 ft "
              "THE ANALYSIS WAS NOT PERFORMED.\nThe results of the previous run are kept.");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The report is compared byte for byte with the one from the first run.
    EXPECT_EQ(report.readAll(), previousReport);
    EXPECT_TRUE(form.ShowOutput) << "the graphs of the previous results stay available";
    EXPECT_EQ(QDir::currentPath(), fFolder.path());
}
