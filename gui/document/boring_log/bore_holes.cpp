/*
 * Lists the holes in an AGS file's LOCA group, reading each hole's ground level, final depth and
 * grid position as metres. It also counts, for each hole, the GEOL rows that name its LOCA_ID.
 * Summary joins one hole's fields into a single line separated by two spaces.
 */
#include "boring_profile.h"
#include "site_samples.h"

#include <QHash>

namespace {

// Gives two decimals and " m", or a dash when there is no value, so a hole with no level reads
// "ground -".
QString metres(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 2) + QStringLiteral(" m") : QStringLiteral("-");
}

} // namespace

QString TBoreHole::Summary() const {
    QStringList parts{id};
    if (!type.isEmpty())
        parts << type;
    parts << QStringLiteral("ground %1").arg(metres(groundLevel)) << QStringLiteral("depth %1").arg(metres(finalDepth));
    // Shows the position only when both easting and northing were read; a hole with only one of
    // them shows neither.
    if (easting && northing)
        parts << QStringLiteral("E %1 N %2").arg(QString::number(*easting, 'f', 2), QString::number(*northing, 'f', 2));
    parts << QStringLiteral("%1 layers").arg(layerCount);
    return parts.join(QStringLiteral("  "));
}

std::vector<TBoreHole> ListBoreHoles(const TAgsFile& file) {
    std::vector<TBoreHole> holes;
    const TAgsGroup* loca = file.Group(QStringLiteral("LOCA"));
    if (!loca)
        return holes;
    // Counts GEOL rows by LOCA_ID before the holes are built, so each hole needs one lookup. A
    // hole with no GEOL rows, or a file with no GEOL group, gets 0 from value().
    QHash<QString, int> layers;
    if (const TAgsGroup* geol = file.Group(QStringLiteral("GEOL")))
        for (const TAgsRow& row : geol->rows)
            ++layers[geol->Value(row, QStringLiteral("LOCA_ID"))];
    for (const TAgsRow& row : loca->rows) {
        TBoreHole hole;
        hole.id = loca->Value(row, QStringLiteral("LOCA_ID"));
        hole.type = loca->Value(row, QStringLiteral("LOCA_TYPE"));
        hole.groundLevel = MetresOf(*loca, row, QStringLiteral("LOCA_GL"));
        hole.finalDepth = MetresOf(*loca, row, QStringLiteral("LOCA_FDEP"));
        hole.easting = MetresOf(*loca, row, QStringLiteral("LOCA_NATE"));
        hole.northing = MetresOf(*loca, row, QStringLiteral("LOCA_NATN"));
        hole.line = row.line;
        hole.layerCount = layers.value(hole.id);
        holes.push_back(hole);
    }
    return holes;
}
