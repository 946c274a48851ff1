// The run of the analysis engine on a saved project, without windows: a
// private working folder with the control file names.dat, the engine loaded
// from the program's folder for this run only, the call, and the results
// moved beside the project. The GUI's Run command and the command-line
// runner both go through it.
//
// The engine reads names.dat from the current directory and keeps process-
// wide working state, so the call switches the process's current directory
// to the run's folder and back. Runs in one process are therefore taken one
// at a time: a run waits for one in progress on another thread. Runs in
// different processes never share a folder and may overlap freely.
#pragma once

#include "dynlib.h"

#include <QString>
#include <QStringList>

#include <memory>

// The run files of a project: the project file with its extension replaced.
struct TRunFiles {
    QString project, report, plot, notes, tzListing, qwListing, tzCurves, qwCurves, loadDistribution;
    static TRunFiles forProject(const QString& projectFile);

    // The nine files in the order of names.dat, the project first.
    QStringList ControlPaths() const;
    // What a run leaves: the report, the run notes, the plot data file and
    // the t-z listing.
    QStringList Results() const;
    // The curve files the engine folds into the others, removed after a run.
    QStringList Scratch() const;
};

struct TRunOutcome {
    enum class Status {
        Completed,         // the engine ran; resultCode holds its result
        EngineUnavailable, // the engine library could not be loaded
        AlreadyRunning,    // this sequence is in the middle of a run
        Refused,           // the run could not be prepared; nothing was written
        ResultsNotPlaced,  // the engine ran, but its results could not be moved beside the project
    };
    Status status = Status::Completed;
    int resultCode = 0;           // the engine's result when the engine ran
    bool resultsReplaced = false; // the run's results now lie beside the project
    QString firstError;           // the first error of the run's notes, empty when none
    QString message;              // the message for the user when not Completed
    TRunFiles files;              // beside the project
};

class TRunSequence {
public:
    static constexpr int kRunRequest = 8;

    // `engineFolder` is the folder of the calling program, where the engine
    // library lies beside it.
    explicit TRunSequence(QString engineFolder, QString version);
    ~TRunSequence();

    // Runs the engine on `projectFile` (an absolute path of a saved project).
    // The current directory is the same afterwards as before.
    TRunOutcome run(const QString& projectFile);

    static QString engineFileName();
    // The meaning of an engine result code, for messages and logs.
    static QString describeResult(int resultCode);
    // Whether a run that ended with `resultCode` produced results that
    // replace the previous ones: a normal run, and runs that stopped inside
    // the analysis with their report saying why (2, 4, 7). A run that could
    // not read its project, failed to write a file or failed inside the
    // engine leaves the previous results as they are.
    static bool keepsResults(int resultCode);

private:
    void callEngine(TRunOutcome& outcome, const QString& workingFolder);
    static void removeLeftovers(const TRunFiles& files);

    QString fEngineFolder;
    QString fVersion;
    std::unique_ptr<TDynamicLibrary> fLibrary;  // exists only during a run
};
