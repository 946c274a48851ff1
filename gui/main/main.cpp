// qarvo2017: the desktop program. Arguments: an optional project file to
// open; with --run-and-exit the project is run as the Run command does, the
// messages and the window title are written to standard output instead of
// being shown, and the program exits with a status that says what happened.
#include "console_message_seam.h"
#include "main_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

const QString kRunAndExit = QStringLiteral("--run-and-exit");

// Exit statuses of an unattended run.
enum RunAndExitStatus {
    kRunNormal = 0,         // the run finished normally (result 0)
    kRunTrouble = 1,        // the run ended otherwise, or some other message was shown
    kNoProject = 2,         // no existing .kv8d project was named
    kProjectUnreadable = 3, // opening the project gave a message; it was not run
};

int runAndExit(QApplication& application, TMainForm& window, const TConsoleMessageSeam& messages) {
    // A project read only in part is held unnamed and is not run.
    if (const QString& incomplete = window.Project().ReadIncompletelyFrom; !incomplete.isEmpty()) {
        QTextStream(stderr) << "qarvo2017: " << incomplete << " could not be read; it was not run"
                            << Qt::endl;
        return kProjectUnreadable;
    }
    const QString project = window.Project().FileName;
    if (window.Project().IsUnnamed() ||
        QFileInfo(project).suffix().compare(QLatin1String("kv8d"), Qt::CaseInsensitive) != 0) {
        QTextStream(stderr) << "qarvo2017: " << kRunAndExit << " needs an existing .kv8d project"
                            << Qt::endl;
        return kNoProject;
    }
    if (messages.MessageCount() > 0) {
        QTextStream(stderr) << "qarvo2017: " << project << " could not be opened; it was not run"
                            << Qt::endl;
        return kProjectUnreadable;
    }
    int status = kRunTrouble;
    QTimer::singleShot(0, &window, [&] {
        window.RunAnalysisClick();
        QTextStream(stdout) << "Title: " << window.windowTitle() << Qt::endl;
        status = messages.ShowedTrouble() || !window.close() ? kRunTrouble : kRunNormal;
        application.quit();
    });
    application.exec();
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit makes a write fail, which a run reports, instead of
    // killing the program halfway through a run.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qarvo 2017"));
    QApplication::setOrganizationName(QStringLiteral("Tessik"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    QStringList arguments = QApplication::arguments().mid(1);
    const bool unattended = arguments.removeAll(kRunAndExit) > 0;
    // In an unattended run no box may wait for a user, from the opening of
    // the project on.
    const auto messages = unattended ? std::make_unique<TConsoleMessageSeam>() : nullptr;
    TMainForm window(QApplication::applicationDirPath(), arguments);
    window.show();
    if (unattended)
        return runAndExit(application, window, *messages);
    return application.exec();
}
