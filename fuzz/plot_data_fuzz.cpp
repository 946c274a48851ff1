// Feeds arbitrary text as a plot data file to the graphs' reader: it either
// reads the graphs or stops with its input error, never anything else.
#include "plot_models.h"
#include "program_data.h"
#include "project_tables.h"
#include "read_plot_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.kv8p"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    static TProjectTables tables;
    static TProgramData project(tables);
    static TPlotModels plots;
    ReadPlotData(plots, path, false, project);
    return 0;
}
