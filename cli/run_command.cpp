// qarvo run: runs the analysis on each project as the GUI's Run command
// does, without windows, and prints one line per project.
#include "command.h"
#include "run_sequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

namespace {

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

} // namespace

int runCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.isEmpty()) {
        err << "qarvo run: name at least one project file (qarvo help run)\n";
        return 2;
    }
    for (const QString& argument : arguments)
        if (argument.startsWith(QLatin1Char('-'))) {
            err << "qarvo run: unknown option " << argument << " (qarvo help run)\n";
            return 2;
        }
    // A file-size limit then makes a write fail, which the engine reports,
    // instead of killing the runner halfway through a run.
    std::signal(SIGXFSZ, SIG_IGN);
    const QString startFolder = QDir::currentPath();
    TRunSequence sequence(EngineFolder(QCoreApplication::applicationDirPath()), QStringLiteral(QARVO_VERSION_TEXT));
    bool allNormal = true;
    for (const QString& argument : arguments) {
        // Every project is named relative to the folder the runner started in.
        const QFileInfo project(QDir(startFolder), argument);
        if (project.isDir()) {
            err << argument << ": is a folder, not a project file\n";
            allNormal = false;
            continue;
        }
        if (!project.isFile()) {
            err << argument << ": no such project file\n";
            allNormal = false;
            continue;
        }
        const TRunOutcome outcome = sequence.run(project.absoluteFilePath());
        if (outcome.status != TRunOutcome::Status::Completed) {
            err << argument << ": " << outcome.message << "\n";
            allNormal = false;
            continue;
        }
        out << summaryLine(argument, outcome) << "\n";
        out.flush();
        allNormal = allNormal && outcome.resultCode == 0;
    }
    return allNormal ? 0 : 1;
}
