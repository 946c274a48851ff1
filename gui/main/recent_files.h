// TRecentFiles: the ten most recently opened project files, most recent
// first; empty entries are free slots.
#pragma once

#include <QDir>
#include <QString>

#include <array>

class TRecentFiles {
public:
    static constexpr int kCount = 10;

    const QString& operator[](int index) const {
        return fFiles.at(static_cast<std::size_t>(index));
    }
    void Set(int index, const QString& file) { fFiles.at(static_cast<std::size_t>(index)) = file; }
    void Clear() { fFiles.fill(QString()); }

    // Puts `file` first: a file already first (same text, same case) leaves
    // the list as it is and gives false; a file further down moves up with
    // the entries above it moving down one place; a new file pushes every
    // entry down one place and the tenth out.
    bool Add(const QString& file);

    // The number of entries in use.
    int NumberPrevFile() const;

    // The File menu caption of entry `index`: its number from 1, a blank and
    // its path, relative to `current` when the file lies inside that folder.
    QString Caption(int index, const QDir& current) const;

private:
    std::array<QString, kCount> fFiles;
};
