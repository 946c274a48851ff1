/*
 * Holds the lookups over a parsed AGS file. They place a message for the user, find a group's
 * value, unit or number by heading, find groups by name, split joined values and pick out one
 * group's errors.
 */
#include "ags_file.h"

#include <cmath>

QString TAgsMessage::Positioned() const {
    QStringList place;
    if (line > 0)
        place << QStringLiteral("line %1").arg(line);
    if (!group.isEmpty())
        place << QStringLiteral("group %1").arg(group);
    if (!heading.isEmpty())
        place << QStringLiteral("heading %1").arg(heading);
    const QString prefix = kind == Kind::Warning ? QStringLiteral("warning: ") : QString();
    return place.isEmpty() ? prefix + text : place.join(QStringLiteral(", ")) + QStringLiteral(": ") + prefix + text;
}

QString TAgsGroup::Value(const TAgsRow& row, const QString& heading) const {
    const int column = Column(heading);
    // QStringList::value gives an empty string when a row is shorter than the headings, so a short
    // row also reads as empty.
    return column < 0 ? QString() : row.values.value(column);
}

QString TAgsGroup::Unit(const QString& heading) const {
    const int column = Column(heading);
    return column < 0 ? QString() : units.value(column);
}

std::optional<double> TAgsGroup::Number(const TAgsRow& row, const QString& heading) const {
    return ParseAgsNumber(Value(row, heading));
}

std::optional<double> ParseAgsNumber(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

const TAgsGroup* TAgsFile::Group(const QString& name) const {
    // Returns the first group with the name. The pointer lives in `groups` and stays valid only
    // while that vector is unchanged.
    for (const TAgsGroup& group : groups)
        if (group.name == name)
            return &group;
    return nullptr;
}

QStringList TAgsFile::Items(const QString& value) const {
    // SkipEmptyParts drops empty pieces, so "a++b" gives "a" and "b". Trimming after the split
    // turns " a + b " into "a" and "b".
    QStringList items = value.split(concatenator, Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

// Only errors are returned. Messages about the whole file have an empty group, so an empty name
// selects them.
std::vector<TAgsMessage> TAgsFile::ErrorsIn(const QString& group) const {
    std::vector<TAgsMessage> errors;
    for (const TAgsMessage& m : messages)
        if (m.kind == TAgsMessage::Kind::Error && m.group == group)
            errors.push_back(m);
    return errors;
}
