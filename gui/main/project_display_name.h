// The name under which the main window shows a project file, and the window
// title built from it.
#pragma once

#include <QString>

// The file name without its folder; a ".kv8d" file (any case) loses
// everything from its first "." on; a name longer than one character that
// starts with a lower-case letter a..z gets it in upper case.
// "/jobs/my.proj.kv8d" gives "My", "NewShaft.kv8d" gives "NewShaft".
QString ProjectDisplayName(const QString& fileName);

// "Qarvo 2017.8.8 - " followed by the display name; for a project that could
// be read only in part, followed by " (read incompletely from NAME)" with
// the name of the file it came from.
QString MainWindowTitle(const QString& fileName, const QString& readIncompletelyFrom = {});
