// The run of the analysis engine on a saved project, without windows: the
// control file names.dat, the engine loaded from the program's folder for
// this run only, the call, and the clean-up of the scratch files. The GUI's
// Run command and the command-line runner both go through it.
#pragma once

#include "dynlib.h"

#include <QString>
#include <QStringList>

#include <memory>

// The run files of a project: the project file with its extension replaced.
struct TRunFiles {
    QString project, report, plot, notes, tzListing, qwListing, tzCurves, qwCurves, loadDistribution;
    static TRunFiles forProject(const QString& projectFile);
};

struct TRunOutcome {
    enum class Status { Completed, EngineUnavailable, AlreadyRunning };
    Status status = Status::Completed;
    int resultCode = 0;  // the engine's result when Completed
    QString message;     // the message for the user when not Completed
    TRunFiles files;
};

class TRunSequence {
public:
    static constexpr int kRunRequest = 8;

    // `engineFolder` is the folder of the calling program, where the engine
    // library lies beside it.
    explicit TRunSequence(QString engineFolder, QString version);

    // Runs the engine on `projectFile` (an absolute path of a saved project).
    // The project's folder is the current directory afterwards.
    TRunOutcome run(const QString& projectFile);

    static QString engineFileName();
    // The meaning of an engine result code, for messages and logs.
    static QString describeResult(int resultCode);

private:
    bool writeNamesFile(const TRunFiles& files) const;
    void callEngine(TRunOutcome& outcome);
    static void removeScratchFiles(const TRunFiles& files);

    QString fEngineFolder;
    QString fVersion;
    std::unique_ptr<TDynamicLibrary> fLibrary;  // exists only during a run
};
