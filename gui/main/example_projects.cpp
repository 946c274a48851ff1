/*
 * Finds, lists and copies the example projects. ListExamples takes each *.kv8d file's first line
 * as its title. CopyExampleInto places a copy in the given folder, trying NAME.kv8d, then NAME
 * (2).kv8d and so on, until it reaches a free name or a byte-identical earlier copy. So opening
 * one example twice reuses one copy, while a copy the user edited is left alone.
 */
#include "example_projects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The title is the first line read as Latin-1 and trimmed; a file that cannot be opened gets an
// empty title, not an error.
QString firstLine(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(in.readLine()).trimmed();
}

// Both files are read whole into memory; if either cannot be opened they count as different, so
// the search moves on to the next name.
bool sameContents(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) &&
           first.readAll() == second.readAll();
}

// The name of the n-th candidate copy: NAME.kv8d, then NAME (2).kv8d...
QString candidateName(const QFileInfo& example, int n) {
    if (n == 1)
        return example.fileName();
    return QStringLiteral("%1 (%2).%3").arg(example.completeBaseName()).arg(n).arg(example.suffix());
}

} // namespace

QString ExamplesFolder(const QString& programFolder) {
    const QDir program(programFolder);
    // The examples folder beside the program is used whenever it exists, even when it is empty.
    if (program.exists(QStringLiteral("examples")))
        return program.filePath(QStringLiteral("examples"));
    return QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/qarvo/examples")));
}

std::vector<TExampleProject> ListExamples(const QString& folder) {
    std::vector<TExampleProject> examples;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.kv8d")}, QDir::Files, QDir::Name))
        examples.push_back({dir.filePath(name), firstLine(dir.filePath(name))});
    return examples;
}

QString ExampleCopiesFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Qarvo Examples"));
}

QString CopyExampleInto(const QString& example, const QString& folder, QString& error) {
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("The folder %1 for the copies of the examples cannot be created").arg(folder);
        return {};
    }
    const QFileInfo source(example);
    // The loop has no upper bound: it ends only at a free name, at an equal copy, or when a copy
    // fails.
    for (int n = 1;; ++n) {
        const QString copy = QDir(folder).filePath(candidateName(source, n));
        if (QFileInfo::exists(copy)) {
            if (sameContents(example, copy))
                return copy;
            continue;
        }
        QFile in(example);
        if (!in.copy(copy)) {
            error = QStringLiteral("The example %1 cannot be copied to %2: %3").arg(example, copy, in.errorString());
            return {};
        }
        // The installed file is read-only; its copy is the user's to change.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
        return copy;
    }
}
