// qarvo2017: the desktop program. Arguments: an optional project file to
// open; with --run-and-exit the project is run as the Run command does, the
// messages and the window title are written to standard output instead of
// being shown, and the program exits (status 0 only after a normal run).
#include "console_message_seam.h"
#include "main_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

namespace {

const QString kRunAndExit = QStringLiteral("--run-and-exit");

int runAndExit(QApplication& application, TMainForm& window) {
    // Nobody is there to answer a file dialog.
    const QString project = window.Project().FileName;
    if (window.Project().IsUnnamed() ||
        QFileInfo(project).suffix().compare(QLatin1String("kv8d"), Qt::CaseInsensitive) != 0) {
        QTextStream(stderr) << "qarvo2017: " << kRunAndExit << " needs an existing .kv8d project"
                            << Qt::endl;
        return 2;
    }
    TConsoleMessageSeam messages;
    int status = 1;
    QTimer::singleShot(0, &window, [&] {
        window.RunAnalysisClick();
        QTextStream(stdout) << "Title: " << window.windowTitle() << Qt::endl;
        status = messages.ShowedTrouble() || !window.close() ? 1 : 0;
        application.quit();
    });
    application.exec();
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qarvo 2017"));
    QApplication::setOrganizationName(QStringLiteral("Tessik"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    QStringList arguments = QApplication::arguments().mid(1);
    const bool unattended = arguments.removeAll(kRunAndExit) > 0;
    TMainForm window(QApplication::applicationDirPath(), arguments);
    window.show();
    if (unattended)
        return runAndExit(application, window);
    return application.exec();
}
