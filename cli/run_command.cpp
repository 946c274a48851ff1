// qarvo run: runs the analysis on each project as the GUI's Run command
// does, without windows, and prints one line per project.
#include "command.h"
#include "run_sequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString summaryLine(const QString& shownName, const TRunOutcome& outcome) {
    return QStringLiteral("%1: result %2, %3; report %4, run notes %5, plot data %6")
        .arg(shownName)
        .arg(outcome.resultCode)
        .arg(TRunSequence::describeResult(outcome.resultCode), outcome.files.report, outcome.files.notes,
             outcome.files.plot);
}

} // namespace

int runCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.isEmpty()) {
        err << "qarvo run: name at least one project file (qarvo help run)\n";
        return 2;
    }
    const QString startFolder = QDir::currentPath();
    TRunSequence sequence(EngineFolder(QCoreApplication::applicationDirPath()), QStringLiteral(QARVO_VERSION_TEXT));
    bool allNormal = true;
    for (const QString& argument : arguments) {
        // Every project is named relative to the folder the runner started in.
        const QFileInfo project(QDir(startFolder), argument);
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
    QDir::setCurrent(startFolder);
    return allNormal ? 0 : 1;
}
