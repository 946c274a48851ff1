/*
 * Runs the engine on a saved project. TRunFiles derives the nine run file paths from the project
 * name. TRunSequence::run then prepares a private folder, loads the engine library, and calls its
 * entry point with the current directory switched to that folder. After that it moves kept results
 * beside the project and removes scratch and leftover files. fLibrary is set only while a run is
 * in progress and is released after each call. A process-wide mutex makes engine calls wait for
 * each other.
 */
#include "run_sequence.h"

#include "private_run_folder.h"
#include "run_notes.h"

#include "output/result_code.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <mutex>

namespace {

// Files an earlier run, of this or an older version, may have left in the
// project's folder when it was interrupted.
const char* const kLeftovers[] = {"names.dat", "TZDIAM.DAT"};

// The engine's working state and the current directory belong to the
// process: one engine call at a time.
std::mutex& engineCallLock() {
    // A function-local static, so the mutex exists before the first engine call whatever the order
    // in which files are initialised.
    static std::mutex lock;
    return lock;
}

// Replaces only the last extension of the file name and keeps the folder. For example,
// /p/pile.v2.kv8d with .kv8o gives /p/pile.v2.kv8o, and a name without a dot gets the extension
// appended.
QString withExtension(const QString& projectFile, const char* extension) {
    const QFileInfo info(projectFile);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    return info.dir().filePath(base + QLatin1String(extension));
}

} // namespace

TRunFiles TRunFiles::forProject(const QString& projectFile) {
    TRunFiles f;
    f.project = projectFile;
    f.report = withExtension(projectFile, ".kv8o");
    f.plot = withExtension(projectFile, ".kv8p");
    f.notes = withExtension(projectFile, ".kv8r");
    f.tzListing = withExtension(projectFile, ".kv8z");
    f.qwListing = withExtension(projectFile, ".kv8w");
    f.tzCurves = withExtension(projectFile, ".kv8t");
    f.qwCurves = withExtension(projectFile, ".kv8q");
    f.loadDistribution = withExtension(projectFile, ".kv8l");
    return f;
}

QStringList TRunFiles::ControlPaths() const {
    return {project, report, plot, notes, tzListing, qwListing, tzCurves, qwCurves, loadDistribution};
}

QStringList TRunFiles::Results() const { return {report, notes, tzListing, plot}; }

QStringList TRunFiles::Scratch() const { return {qwListing, tzCurves, qwCurves, loadDistribution}; }

TRunSequence::TRunSequence(QString engineFolder, QString version)
    : fEngineFolder(std::move(engineFolder)), fVersion(std::move(version)) {}

TRunSequence::~TRunSequence() = default;

QString TRunSequence::engineFileName() { return QStringLiteral("libQarvo2017_DLL.so"); }

QString TRunSequence::describeResult(int resultCode) {
    return QString::fromLatin1(qarvo::output::resultMeaning(resultCode));
}

bool TRunSequence::keepsResults(int resultCode) {
    return resultCode == 0 || resultCode == 2 || resultCode == 4 || resultCode == 7;
}

TRunOutcome TRunSequence::run(const QString& projectFile) {
    TRunOutcome outcome;
    // The path is made absolute first, so the run files still point beside the project after the
    // current directory moves to the private folder.
    outcome.files = TRunFiles::forProject(QFileInfo(projectFile).absoluteFilePath());
    // A call while fLibrary is still set is refused before any folder is prepared or any file is
    // written.
    if (fLibrary) {
        outcome.status = TRunOutcome::Status::AlreadyRunning;
        outcome.message = QStringLiteral("Attempt to reinitialize DLL");
        return outcome;
    }
    TPrivateRunFolder folder(outcome.files);
    if (const QString refusal = folder.Prepare(fVersion); !refusal.isEmpty()) {
        outcome.status = TRunOutcome::Status::Refused;
        outcome.message = refusal;
        return outcome;
    }
    callEngine(outcome, folder.Path());
    // The library is unloaded after every call, whatever the outcome, so fLibrary is null again
    // and the next run loads it afresh.
    fLibrary.reset();
    if (outcome.status != TRunOutcome::Status::Completed)
        return outcome;
    // The first error is read from the notes in the private folder, before anything is moved.
    outcome.firstError = FirstRunError(folder.Files().notes);
    // For a code that keeps no results, the previous results beside the project stay as they are
    // and resultsReplaced stays false.
    if (!keepsResults(outcome.resultCode))
        return outcome;
    if (const QString problem = folder.PlaceResults(); !problem.isEmpty()) {
        outcome.status = TRunOutcome::Status::ResultsNotPlaced;
        outcome.message = problem;
        return outcome;
    }
    outcome.resultsReplaced = true;
    // Leftover and scratch files are removed only after the new results have been placed.
    removeLeftovers(outcome.files);
    return outcome;
}

void TRunSequence::callEngine(TRunOutcome& outcome, const QString& workingFolder) {
    using Entry = std::int32_t (*)(std::int32_t);
    Entry entry = nullptr;
    fLibrary = std::make_unique<TDynamicLibrary>(QDir(fEngineFolder).filePath(engineFileName()));
    try {
        fLibrary->open();
        entry = reinterpret_cast<Entry>(fLibrary->findProcedure("IQARVO"));
    } catch (const EDLLError&) {
        entry = nullptr;
    }
    // Both a failed load and a missing IQARVO symbol end here, with the same status.
    if (!entry) {
        outcome.status = TRunOutcome::Status::EngineUnavailable;
        outcome.message = QStringLiteral("Attempt to initialize DLL failed");
        return;
    }
    // The lock is held across the directory switch and the call, so no other engine call in this
    // process runs with the changed current directory.
    const std::lock_guard<std::mutex> oneAtATime(engineCallLock());
    const QString previous = QDir::currentPath();
    // If the folder cannot be entered, the engine is not called and the status Refused keeps run()
    // from reading notes or placing results.
    if (!QDir::setCurrent(workingFolder)) {
        outcome.status = TRunOutcome::Status::Refused;
        outcome.message = QStringLiteral("The run's working folder %1 cannot be entered").arg(workingFolder);
        return;
    }
    outcome.resultCode = entry(kRunRequest);
    // The previous directory is restored while the lock is still held.
    QDir::setCurrent(previous);
}

void TRunSequence::removeLeftovers(const TRunFiles& files) {
    const QDir folder = QFileInfo(files.project).dir();
    for (const char* name : kLeftovers)
        QFile::remove(folder.filePath(QLatin1String(name)));
    for (const QString& scratch : files.Scratch())
        QFile::remove(scratch);
}
