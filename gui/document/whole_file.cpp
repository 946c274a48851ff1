#include "whole_file.h"

#include <QSaveFile>

std::optional<QString> WriteWholeFile(const QString& path, const TFileContents& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The buffered bytes must be flushed and checked here: commit() does not
    // see a flush that fails for want of room, and would put a short file in
    // place of the old one.
    const bool written = contents(file) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const QString reason = file.error() == QFileDevice::NoError
                                   ? QStringLiteral("the contents could not be written")
                                   : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    return WriteWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}
