// qarvo run: runs the analysis on each project as the GUI's Run command
// does, without windows, and prints one line per project; with -j N several
// projects at once, and with --summary a table of their shafts.
#include "batch_runs.h"
#include "command.h"
#include "dynlib.h"
#include "engine_location.h"
#include "interruption.h"
#include "run_summary.h"
#include "run_sequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <memory>
#include <csignal>
#include <unistd.h>

namespace {

struct TRunRequest {
    QStringList projects;
    int jobs = 1;
    QString summary; // empty: none
};

QString summaryLine(const QString& shownName, const TRunOutcome& outcome) {
    QString line = QStringLiteral("%1: result %2, %3")
                       .arg(shownName)
                       .arg(outcome.resultCode)
                       .arg(TRunSequence::describeResult(outcome.resultCode));
    if (!outcome.firstError.isEmpty())
        line += QStringLiteral(": \"%1\"").arg(outcome.firstError);
    if (!outcome.resultsReplaced)
        return QFileInfo::exists(outcome.files.report)
                   ? line + QStringLiteral("; the results of the previous run are kept")
                   : line + QStringLiteral("; no results were written");
    return line + QStringLiteral("; report %1, run notes %2, plot data %3")
                      .arg(outcome.files.report, outcome.files.notes, outcome.files.plot);
}

std::optional<TRunRequest> parseArguments(const QStringList& arguments, QString& error) {
    TRunRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool takesValue = a == QLatin1String("-j") || a == QLatin1String("--summary");
        if (takesValue && i + 1 >= arguments.size()) {
            error = a + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        if (a == QLatin1String("-j")) {
            bool ok = false;
            request.jobs = arguments[++i].toInt(&ok);
            if (!ok || request.jobs < 1 || request.jobs > 256) {
                error = QStringLiteral("-j takes a number of projects at once from 1 to 256");
                return std::nullopt;
            }
        } else if (a == QLatin1String("--summary")) {
            request.summary = arguments[++i];
        } else if (a.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        } else {
            request.projects << a;
        }
    }
    if (request.projects.isEmpty()) {
        error = QStringLiteral("name at least one project file");
        return std::nullopt;
    }
    return request;
}

// The projects that exist, each named relative to the folder the runner
// started in; the others are reported.
std::vector<TBatchRun> findProjects(const QStringList& arguments, QTextStream& err, bool& allFound) {
    std::vector<TBatchRun> runs;
    const QString startFolder = QDir::currentPath();
    for (const QString& argument : arguments) {
        const QFileInfo project(QDir(startFolder), argument);
        if (project.isDir()) {
            err << argument << ": is a folder, not a project file\n";
            allFound = false;
        } else if (!project.isFile()) {
            err << argument << ": no such project file\n";
            allFound = false;
        } else {
            TBatchRun run;
            run.argument = argument;
            run.projectFile = project.absoluteFilePath();
            runs.push_back(run);
        }
    }
    return runs;
}

// Runs one project and keeps the lines the runner prints for it.
void runProject(TBatchRun& run) {
    TRunSequence sequence(EngineFolder(QCoreApplication::applicationDirPath()), QStringLiteral(QARVO_VERSION_TEXT));
    const TRunOutcome outcome = sequence.run(run.projectFile);
    if (outcome.status != TRunOutcome::Status::Completed) {
        run.errors = (run.argument + QStringLiteral(": ") + outcome.message + QLatin1Char('\n')).toUtf8();
        return;
    }
    run.resultCode = outcome.resultCode;
    run.succeeded = outcome.resultCode == 0;
    run.output = (summaryLine(run.argument, outcome) + QLatin1Char('\n')).toUtf8();
}

// The engine loaded once, before the child processes start: each child
// finds it in place, instead of loading and linking it anew for its one
// run, which on a machine of two cores took more time than the runs of
// small projects. A child reports an engine that cannot be loaded itself.
std::unique_ptr<TDynamicLibrary> loadedEngine() {
    auto engine = std::make_unique<TDynamicLibrary>(
        QDir(EngineFolder(QCoreApplication::applicationDirPath())).filePath(TRunSequence::engineFileName()));
    try {
        engine->open();
    } catch (const std::exception&) {
        return nullptr;
    }
    return engine;
}

void report(const TBatchRun& run) {
    QTextStream(stdout) << QString::fromUtf8(run.output) << Qt::flush;
    QTextStream(stderr) << QString::fromUtf8(run.errors) << Qt::flush;
}

void runOneByOne(std::vector<TBatchRun>& runs, const TBatchProgress& progress) {
    int failed = 0;
    for (std::size_t k = 0; k < runs.size() && !InterruptRequested(); ++k) {
        runs[k].started = true;
        runProject(runs[k]);
        runs[k].finished = true;
        report(runs[k]);
        failed += runs[k].succeeded ? 0 : 1;
        if (progress)
            progress(static_cast<int>(k + 1), failed);
    }
}

// "3/10 projects, 1 failed, 5 s left" on standard error, over itself;
// only on a terminal.
TBatchProgress progressLine(int total) {
    if (!isatty(STDERR_FILENO) || total < 2)
        return {};
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer, total](int done, int failed) {
        const double seconds = static_cast<double>(timer->elapsed()) / 1000.0;
        const double left = done > 0 ? seconds * (total - done) / done : 0.0;
        QTextStream(stderr) << QStringLiteral("\r%1/%2 projects, %3 failed, %4 s left  ")
                                   .arg(done)
                                   .arg(total)
                                   .arg(failed)
                                   .arg(qRound(left))
                            << (done == total ? "\n" : "") << Qt::flush;
    };
}

} // namespace

int runCommand(const QStringList& arguments) {
    QTextStream err(stderr);
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        err << "qarvo run: " << error << " (qarvo help run)\n";
        return 2;
    }
    // A file-size limit then makes a write fail, which the engine reports,
    // instead of killing the runner halfway through a run.
    std::signal(SIGXFSZ, SIG_IGN);
    bool allNormal = true;
    std::vector<TBatchRun> runs = findProjects(request->projects, err, allNormal);
    err.flush();
    CatchInterrupts();
    const TBatchProgress progress = progressLine(static_cast<int>(runs.size()));
    if (request->jobs == 1 || runs.size() < 2) {
        runOneByOne(runs, progress);
    } else {
        const auto engine = loadedEngine();
        // Each run's cases take every core, as they do one project at a
        // time: a large project next to small ones then has the cores the
        // small ones leave, and the machine has no idle core while a run
        // is left (measured on two cores: a batch of one large and ten
        // small projects as fast as one at a time, a few large ones 10 %
        // faster, where a share of the cores for each run made the first
        // 46 % slower).
        RunInChildProcesses(runs, request->jobs, InterruptRequested(), runProject, report, progress);
    }
    int notRun = 0;
    for (const TBatchRun& run : runs) {
        allNormal = allNormal && run.succeeded;
        notRun += run.started ? 0 : 1;
    }
    if (notRun > 0)
        err << "qarvo run: interrupted; " << notRun << " projects were not run\n";
    if (!request->summary.isEmpty()) {
        if (const auto failure = WriteRunSummary(request->summary, runs)) {
            err << request->summary << ": cannot be written (" << *failure << ")\n";
            return 1;
        }
    }
    return InterruptRequested() ? 130 : allNormal ? 0 : 1;
}
