#include "console_message_seam.h"

#include <QTextStream>

TConsoleMessageSeam::TConsoleMessageSeam() : fReplaced(installMessageSeam(this)) {}

TConsoleMessageSeam::~TConsoleMessageSeam() {
    installMessageSeam(fReplaced);
}

QMessageBox::StandardButton TConsoleMessageSeam::showMessage(QWidget*, TMessageKind,
                                                             const QString& title,
                                                             const QString& text,
                                                             QMessageBox::StandardButtons) {
    QTextStream(stdout) << title << ": " << text << Qt::endl;
    if (!text.startsWith(QLatin1String("Computations are completed.\n")))
        fTrouble = true;
    return QMessageBox::Ok;
}
