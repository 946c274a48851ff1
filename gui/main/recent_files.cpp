/*
 * Keeps the recent-files list as a fixed array that is reordered in place, and builds each entry's
 * File menu caption from it.
 */
#include "recent_files.h"

#include <algorithm>

bool TRecentFiles::Add(const QString& file) {
    if (fFiles.front() == file)
        return false;
    auto found = std::find(fFiles.begin(), fFiles.end(), file);
    if (found == fFiles.end())
        found = std::prev(fFiles.end()); // the oldest entry drops out
    // The entries from the front up to `found` move down one slot, and `found` itself is
    // overwritten. With the file at index 3, entries 0..2 move to 1..3 and slot 0 then takes the
    // file.
    std::move_backward(fFiles.begin(), found, std::next(found));
    fFiles.front() = file;
    return true;
}

int TRecentFiles::NumberPrevFile() const {
    return static_cast<int>(
        std::count_if(fFiles.begin(), fFiles.end(), [](const QString& f) { return !f.isEmpty(); }));
}

QString TRecentFiles::Caption(int index, const QDir& current) const {
    QString path = (*this)[index];
    const QString folder = current.absolutePath();
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (path.startsWith(prefix))
        path = path.mid(prefix.size());
    // A "&" in a path is a letter of the path, not a menu accelerator.
    path.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QString::number(index + 1) + QLatin1Char(' ') + path;
}
