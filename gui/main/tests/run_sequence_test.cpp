/*
 * Tests running the analysis engine from the interface's side. It covers the names of the run
 * files, the dynamic library wrapper and its exceptions, a full run in a scratch folder, and the
 * command-line runner. It also covers quoting the first error from the engine's notes, refusing
 * project paths the control file cannot hold, and keeping the current directory. Runs use the
 * engine in QARVO_ENGINE_FOLDER on copies of example projects; a RunFolder holds its copy as
 * shaft.kv8d, as the runner's arguments and the kept and removed names show.
 */
#include "run_folder.h"
#include "run_notes.h"
#include "run_sequence.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using qarvo::test::exampleProject;
using qarvo::test::RunFolder;

namespace {

// What a completed run leaves beside the project, and what it removes.
const char* const kKept[] = {"shaft.kv8o", "shaft.kv8p", "shaft.kv8r", "shaft.kv8z", "CHART.DAT"};
// These scratch files must be gone after a completed run, while every name in kKept must remain.
const char* const kRemoved[] = {"names.dat", "TZDIAM.DAT", "shaft.kv8w", "shaft.kv8t", "shaft.kv8q", "shaft.kv8l"};

// Path of the folder's .kv8d project file.
QString projectIn(const RunFolder& folder) { return QString::fromStdString(folder.file(".kv8d")); }

} // namespace

// Only the part after the last dot is replaced, so my.proj.kv8d keeps my.proj; a name with no dot
// has the extension appended.
TEST(RunFiles, ReplaceTheExtensionAfterTheLastDot) {
    const TRunFiles f = TRunFiles::forProject("/data/my.proj.kv8d");
    EXPECT_EQ(f.report, "/data/my.proj.kv8o");
    EXPECT_EQ(f.loadDistribution, "/data/my.proj.kv8l");
    EXPECT_EQ(TRunFiles::forProject("/data/noext").plot, "/data/noext.kv8p");
}

// Looking up a procedure on a library that was never opened raises EDLLNotOpenError, and opening a
// missing path raises EFileNotFoundError. A file that exists but is not a shared object raises
// EInitError with a fixed message.
TEST(DynamicLibrary, RaisesItsOwnErrors) {
    TDynamicLibrary missing("/nonexistent/libnothing.so");
    EXPECT_THROW(missing.findProcedure("IQARVO"), EDLLNotOpenError);
    EXPECT_THROW(missing.open(), EFileNotFoundError);

    QTemporaryDir dir;
    const QString notALibrary = dir.filePath("libbroken.so");
    QFile f(notALibrary);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a shared object");
    f.close();
    TDynamicLibrary broken(notALibrary);
    try {
        broken.open();
        FAIL() << "a file that is not a library opened";
    } catch (const EInitError& e) {
        EXPECT_STREQ(e.what(), "Library failed to properly initialize");
    }

    // The real engine opens and exports IQARVO; an unknown export gives null rather than an
    // exception, and setting a new file name closes the library.
    TDynamicLibrary engine(QDir(QARVO_ENGINE_FOLDER).filePath(TRunSequence::engineFileName()));
    engine.open();
    EXPECT_TRUE(engine.isOpen());
    EXPECT_NE(engine.findProcedure("IQARVO"), nullptr);
    EXPECT_EQ(engine.findProcedure("NoSuchExport"), nullptr);
    engine.setFileName("/elsewhere/lib.so");
    EXPECT_FALSE(engine.isOpen());
}

TEST(RunSequence, RunsTheEngineAndRemovesOnlyTheScratchFiles) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    // Scratch files of an earlier run in the same folder.
    qarvo::test::writeFile(folder.path() / "TZDIAM.DAT", "3\n");
    TRunSequence sequence(QARVO_ENGINE_FOLDER, QARVO_VERSION_TEXT);
    const TRunOutcome outcome = sequence.run(projectIn(folder));
    ASSERT_EQ(outcome.status, TRunOutcome::Status::Completed) << outcome.message.toStdString();
    EXPECT_EQ(outcome.resultCode, 0);
    EXPECT_EQ(QDir::currentPath().toStdString(), folder.path().string());
    for (const char* name : kKept)
        EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
    for (const char* name : kRemoved)
        EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
    // The report must begin with the engine's banner naming the version it was given.
    EXPECT_NE(qarvo::test::readFile(outcome.files.report.toStdString()).find("QARVO, Version 2017.8.8"), std::string::npos);
}

TEST(RunSequence, MissingEngineFailsToInitialise) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    // The engine folder here is the run folder, which holds no library, so the run must fail
    // before names.dat or a report is written.
    TRunSequence sequence(QString::fromStdString(folder.path().string()), QARVO_VERSION_TEXT);
    const TRunOutcome outcome = sequence.run(projectIn(folder));
    EXPECT_EQ(outcome.status, TRunOutcome::Status::EngineUnavailable);
    EXPECT_EQ(outcome.message, "Attempt to initialize DLL failed");
    EXPECT_FALSE(fs::exists(folder.path() / "names.dat"));
    EXPECT_FALSE(fs::exists(folder.file(".kv8o")));
}

TEST(RunnerProgram, RunsProjectsAndReportsEachResult) {
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    // bad.kv8d holds only a title line ending in CRLF, so the engine reports result 6 for it,
    // while missing.kv8d does not exist and is reported on standard error.
    qarvo::test::writeFile(folder.path() / "bad.kv8d", "Title only\r\n");
    QProcess runner;
    runner.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    runner.start(QARVO_QARVO_PROGRAM, {"run", "shaft.kv8d", "bad.kv8d", "missing.kv8d"});
    ASSERT_TRUE(runner.waitForFinished(30000));
    const QString out = QString::fromUtf8(runner.readAllStandardOutput());
    const QString err = QString::fromUtf8(runner.readAllStandardError());
    // One failed project makes the exit code nonzero; the second start, with the good project
    // alone, must exit with 0.
    EXPECT_NE(runner.exitCode(), 0);
    EXPECT_TRUE(out.contains("shaft.kv8d: result 0, the run finished normally")) << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromStdString(folder.file(".kv8o")))) << out.toStdString();
    EXPECT_TRUE(out.contains("bad.kv8d: result 6, the project data file could not be read")) << out.toStdString();
    EXPECT_TRUE(err.contains("missing.kv8d")) << err.toStdString();
    for (const char* name : kRemoved)
        EXPECT_FALSE(fs::exists(folder.path() / name)) << name;

    runner.start(QARVO_QARVO_PROGRAM, {"run", "shaft.kv8d"});
    ASSERT_TRUE(runner.waitForFinished(30000));
    EXPECT_EQ(runner.exitCode(), 0);
}

TEST(RunNotes, TheFirstErrorIsQuotedInTheEnginesOwnWords) {
    const QString banner = "     *********************ERROR**********************";
    // An error banner starts a block whose lines are trimmed and joined with single spaces up to
    // an empty line or the next banner. An "ERROR:" line gives the text after its colon, and a
    // starred line gives its text without stars. A warning block is passed over for the first
    // error, and a lone banner gives ERROR. Warnings alone, or no lines at all, give an empty
    // string.
    const struct {
        const char* what;
        QStringList lines;
        QString error;
    } cases[] = {
        {"an error block up to the empty line",
         {"", banner, "     THE INPUT DATA FILE CANNOT BE READ AT LINE 4, ITEM 1:", "     the value is 0",
          "     THE ANALYSIS WAS NOT PERFORMED.", "", "     ERROR: later"},
         "THE INPUT DATA FILE CANNOT BE READ AT LINE 4, ITEM 1: the value is 0 THE ANALYSIS WAS NOT PERFORMED."},
        {"a one-line error", {"     CASE 1", "     ERROR: THE FILE x.kv8p CANNOT BE OPENED."}, "THE FILE x.kv8p CANNOT BE OPENED."},
        {"a shallow profile", {"   *********** NEED ANOTHER SOIL LAYER ************"}, "NEED ANOTHER SOIL LAYER"},
        {"an error after a warning",
         {"     *********************WARNING**********************", "     PLEASE PROVIDE THE SOIL DEPTH", "",
          banner, "     PLEASE INPUT THE TOTAL UNIT WEIGHT", banner},
         "PLEASE INPUT THE TOTAL UNIT WEIGHT"},
        {"a banner at the end", {banner}, "ERROR"},
        {"warnings only", {"     WARNING: ONLY THE FIRST 20 DIAMETERS ARE ANALYZED."}, ""},
        {"no notes", {}, ""},
    };
    QTemporaryDir dir;
    const QString notes = dir.filePath("shaft.kv8r");
    // Each case is checked twice, on the lines themselves and on a file written with CRLF endings,
    // so reading the file must drop the carriage returns.
    for (const auto& c : cases) {
        EXPECT_EQ(FirstRunError(c.lines).toStdString(), c.error.toStdString()) << c.what;
        // The same notes read from a file with the engine's line ends.
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((c.lines.join("\r\n") + "\r\n").toLatin1());
        file.close();
        EXPECT_EQ(FirstRunError(notes).toStdString(), c.error.toStdString()) << c.what << ", from a file";
    }
    // A notes file that cannot be opened gives no error text.
    EXPECT_TRUE(FirstRunError(QStringLiteral("/nonexistent/shaft.kv8r")).isEmpty());
}

// A 240-character name is longer than the engine's paths, and a line break would split the control
// file's line. Both must be refused with a message, leaving only the project in its folder.
TEST(RunSequence, AProjectPathTheControlFileCannotCarryIsRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        QString fileName;
    } cases[] = {
        {"a name longer than the engine's paths", QString(240, 'n') + ".kv8d"},
        {"a line break in the name", "two\nlines.kv8d"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString project = QDir(folder.path()).filePath(c.fileName);
        QFile::copy(QString::fromStdString(exampleProject("sand-over-clay.kv8d").string()), project);
        ASSERT_TRUE(QFile::exists(project)) << c.what;
        TRunSequence sequence(QARVO_ENGINE_FOLDER, QARVO_VERSION_TEXT);
        const TRunOutcome outcome = sequence.run(project);
        EXPECT_EQ(outcome.status, TRunOutcome::Status::Refused) << c.what;
        EXPECT_FALSE(outcome.message.isEmpty()) << c.what;
        // Hidden entries are listed as well, so no file of the run may appear at all.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{c.fileName})
            << c.what;
    }
}

// The current directory is moved to an empty folder, and after the run it must still be that
// folder and still be empty, so the run's files land only beside the project.
TEST(RunSequence, ARunLeavesTheCurrentDirectoryAsItFoundIt) {
    QTemporaryDir projectFolder, elsewhere;
    const QString project = QDir(projectFolder.path()).filePath("shaft.kv8d");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(exampleProject("sand-over-clay.kv8d").string()), project));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    TRunSequence sequence(QARVO_ENGINE_FOLDER, QARVO_VERSION_TEXT);
    const TRunOutcome outcome = sequence.run(project);
    const QString after = QDir::currentPath();
    // The directory is restored before the expectations, and before both temporary folders are
    // deleted at the end of the scope.
    QDir::setCurrent(previous);
    EXPECT_EQ(outcome.status, TRunOutcome::Status::Completed);
    EXPECT_TRUE(outcome.resultsReplaced);
    EXPECT_EQ(after, elsewhere.path());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "nothing of the run lands in the current directory";
}
