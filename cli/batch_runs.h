// The runs of many projects at once. The engine reads its control file from
// the process's current directory and writes working files of fixed names
// there, and keeps process-wide state, so one process runs one engine call
// at a time (TRunSequence waits for the call in progress). Runs in parallel
// therefore go to `jobs` forked worker processes, each running one project
// after another in its private working folder as the parent hands them
// out; a fork costs no program start, and a worker kept for many runs
// spares each short run a process of its own. An interrupted batch starts
// no further project and lets the running ones finish (the workers ignore
// the terminal's Ctrl-C), so that every project either has its new results
// whole or keeps its old ones.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

struct TBatchRun {
    QString argument;    // as named on the command line
    QString projectFile; // absolute path
    bool started = false;
    bool finished = false;
    bool succeeded = false;        // the engine ran and finished normally
    std::optional<int> resultCode; // the engine's result, when the engine ran
    QByteArray output;             // for standard output
    QByteArray errors;             // for standard error
};

// Carries out one run, filling its results; in a child process when the
// runs go in parallel.
using TRunOne = std::function<void(TBatchRun&)>;
// Told after each run ends: the runs done and how many of them failed.
using TBatchProgress = std::function<void(int done, int failed)>;

// Runs every run of `runs` with `runOne` in child processes, at most `jobs`
// at once, until all are done or `interrupted` becomes true (then the
// running ones finish and the rest are never started). `report` is called
// in the order of `runs` as soon as a run and every run before it are done.
void RunInChildProcesses(std::vector<TBatchRun>& runs, int jobs, const std::atomic<bool>& interrupted,
                         const TRunOne& runOne, const std::function<void(const TBatchRun&)>& report,
                         const TBatchProgress& progress);
