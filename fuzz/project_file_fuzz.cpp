// Feeds arbitrary text as a project data file to the GUI's project readers
// (the current layout and both older ones): each either reads a project or
// reports a message, and the tables keep their limits.
#include "program_data.h"
#include "project_tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.kv8d"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    for (int filter : {1, 2, 3}) {
        TProjectTables tables;
        QString error;
        const auto project = TProgramData::CreateFromFile(tables, path, filter, error);
        if (!project || tables.D().RowCount() < 1 || tables.D().RowCount() > TProjectTables::kMaxLayers)
            __builtin_trap();
    }
    return 0;
}
