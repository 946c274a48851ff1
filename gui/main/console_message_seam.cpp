/*
 * Puts this object in place as both the message seam and the file-dialog seam and keeps the seams
 * it replaced; the destructor installs those again in reverse order. Each message is printed and
 * counted, and each file question is printed and answered with an empty result.
 */
#include "console_message_seam.h"

#include <QTextStream>

TConsoleMessageSeam::TConsoleMessageSeam()
    : fReplacedMessages(installMessageSeam(this)), fReplacedFileDialogs(InstallFileDialogSeam(this)) {}

TConsoleMessageSeam::~TConsoleMessageSeam() {
    InstallFileDialogSeam(fReplacedFileDialogs);
    installMessageSeam(fReplacedMessages);
}

QMessageBox::StandardButton TConsoleMessageSeam::showMessage(QWidget*, TMessageKind,
                                                             const QString& title,
                                                             const QString& text,
                                                             QMessageBox::StandardButtons) {
    QTextStream(stdout) << title << ": " << text << Qt::endl;
    ++fMessages;
    // Only a text opening with the completion line counts as a normal outcome; any other text
    // marks trouble.
    if (!text.startsWith(QLatin1String("Computations are completed.\n")))
        fTrouble = true;
    return QMessageBox::Ok;
}

void TConsoleMessageSeam::writeQuestion(const QString& title) {
    QTextStream(stdout) << title << ": no file can be chosen in an unattended run" << Qt::endl;
    fTrouble = true;
}

TOpenAnswer TConsoleMessageSeam::GetOpenFileName(QWidget*, const TOpenRequest& request) {
    writeQuestion(request.title);
    return {};
}

QString TConsoleMessageSeam::GetSaveFileName(QWidget*, const TSaveRequest& request) {
    writeQuestion(request.title);
    return {};
}
