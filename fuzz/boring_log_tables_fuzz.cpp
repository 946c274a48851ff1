// Feeds arbitrary bytes to the readers of boring log imports: the layer
// table, the soil type map and the review kept beside a project. Each reads
// or reports its faults, and a profile read keeps its layers in order and
// within a project's limit.
#include "import_review.h"
#include "layer_table_file.h"
#include "project_tables.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString message;
    if (ReadImportReviewText(bytes, QStringLiteral("p.import.txt"), message).has_value() == !message.isEmpty())
        __builtin_trap();
    QStringList errors;
    const auto rules = TSoilTypeRules::Read(bytes, QStringLiteral("map.csv"), errors);
    if (rules.has_value() != errors.isEmpty())
        __builtin_trap();
    errors.clear();
    const auto profile = ReadLayerTable(bytes, QStringLiteral("layers.csv"), TSoilTypeRules(), 0.6, errors);
    if (profile.has_value() != errors.isEmpty())
        __builtin_trap();
    if (!profile)
        return 0;
    if (profile->layers.empty() || profile->layers.size() > static_cast<std::size_t>(TProjectTables::kMaxLayers))
        __builtin_trap();
    double top = 0.0;
    for (const TProfileLayer& layer : profile->layers) {
        if (layer.top != top || !(layer.bottom > layer.top))
            __builtin_trap();
        top = layer.bottom;
    }
    return 0;
}
