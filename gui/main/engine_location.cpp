#include "engine_location.h"

#include "run_sequence.h"

#include <QDir>
#include <QFileInfo>

namespace {

// `name` in `programFolder`, else in `installed` relative to it, else the
// first again: the first place where the file exists.
QString firstHolding(const QString& programFolder, const QString& installed, const QString& name) {
    const QDir program(programFolder);
    if (QFileInfo::exists(program.filePath(name)))
        return QDir::cleanPath(program.absolutePath());
    const QString other = QDir::cleanPath(program.absoluteFilePath(installed));
    if (QFileInfo::exists(QDir(other).filePath(name)))
        return other;
    return QDir::cleanPath(program.absolutePath());
}

} // namespace

QString EngineFolder(const QString& programFolder) {
    return firstHolding(programFolder, QStringLiteral("../lib/qarvo"), TRunSequence::engineFileName());
}

QString HelpFilePath(const QString& programFolder, const QString& name) {
    return QDir(firstHolding(programFolder, QStringLiteral("../share/doc/qarvo"), name)).filePath(name);
}
