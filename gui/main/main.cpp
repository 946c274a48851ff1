// qarvo2017: the desktop program. Arguments: an optional project file to
// open; with --run-and-exit the project is run as the Run command does, the
// messages and the window title are written to standard output instead of
// being shown, and the program exits with a status that says what happened.
// --help and --version print without a display.
#include "console_message_seam.h"
#include "main_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const QString kRunAndExit = QStringLiteral("--run-and-exit");

constexpr const char* kUsage =
    "Usage: qarvo2017 [PROJECT[.kv8d]]\n"
    "  or:  qarvo2017 --run-and-exit PROJECT.kv8d\n"
    "  or:  qarvo2017 --help | --version\n"
    "\n"
    "The desktop program for the design of drilled shafts (bored piles) under\n"
    "vertical load in layered soil and rock: edit a project in its dialogs and\n"
    "tables, run the analysis, and read the report, the graphs, the elevation\n"
    "drawing and the 3-D view of the results.\n"
    "\n"
    "  PROJECT         the project file to open; \".kv8d\" is added to a name\n"
    "                  without an extension, and the older \".kvd\" layout is\n"
    "                  read too. A name that does not exist starts a new project.\n"
    "  --run-and-exit  open PROJECT, run it as Computation > Run Analysis does,\n"
    "                  write the messages and the window title to standard\n"
    "                  output instead of showing them, and exit: status 0 after\n"
    "                  a normal run (result 0), 1 after any other outcome, 2\n"
    "                  without an existing project, 3 when the project could not\n"
    "                  be read (it is then not run). It needs a display (use\n"
    "                  xvfb-run -a on a machine without one).\n"
    "  --help          print this text and exit.\n"
    "  --version       print the program's version and exit.\n"
    "\n"
    "The settings (text editor, last folder, recent files) are kept in\n"
    "~/.config/Tessik/Qarvo.conf. The engine library is loaded from the\n"
    "program's folder or from ../lib/qarvo beside it; the manuals are opened\n"
    "from the program's folder or from ../share/doc/qarvo.\n"
    "The command-line runner qarvo(1) runs projects without windows.\n";

// --help and --version answer before any window system is touched.
int printWithoutDisplay(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("qarvo2017 %s\n", QARVO_VERSION_TEXT);
            return 0;
        }
    }
    return -1;
}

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
    if (const int status = printWithoutDisplay(argc, argv); status >= 0)
        return status;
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
