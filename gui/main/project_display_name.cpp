/*
 * Turns a project path into the name shown in the main window, and builds the window title from
 * that name with the program's version text and, for a partly read project, the source file's
 * name.
 */
#include "project_display_name.h"

#include <QFileInfo>

QString ProjectDisplayName(const QString& fileName) {
    QString name = QFileInfo(fileName).fileName();
    if (QFileInfo(name).suffix().compare(QLatin1String("kv8d"), Qt::CaseInsensitive) == 0)
        name.truncate(name.indexOf(QLatin1Char('.')));
    // The size check leaves a one-letter name such as "a" as it is.
    if (name.size() > 1 && name.at(0) >= QLatin1Char('a') && name.at(0) <= QLatin1Char('z'))
        name[0] = name.at(0).toUpper();
    return name;
}

QString MainWindowTitle(const QString& fileName, const QString& readIncompletelyFrom) {
    QString title = QStringLiteral("Qarvo " QARVO_VERSION_TEXT " - ") + ProjectDisplayName(fileName);
    if (!readIncompletelyFrom.isEmpty())
        title += QStringLiteral(" (read incompletely from %1)").arg(QFileInfo(readIncompletelyFrom).fileName());
    return title;
}
