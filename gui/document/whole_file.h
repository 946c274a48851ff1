// Writing a file whole or not at all: the bytes go to a temporary file in
// the target's folder, which replaces the target only once every byte has
// reached the disk. A failed write (a full disk, a file-size limit, a
// folder that cannot be written) removes the temporary file, leaves the old
// file as it was and says why.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Writes the file's contents to the device; false when it could not.
using TFileContents = std::function<bool(QIODevice&)>;

// The reason the file could not be written, or none when it was.
std::optional<QString> WriteWholeFile(const QString& path, const TFileContents& contents);
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);
