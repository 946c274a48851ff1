/*
 * Maps soil type codes 1 to 9 to and from their short names and the captions in the layer table.
 */
#include "soil_type_names.h"

#include "project_tables.h"

const QStringList& SoilTypeShortNames() {
    static const QStringList names = {
        "sand",        "clay",           "shale",
        "strong rock", "decomposed rock", "weak rock",
        "strong rock, side and tip", "gravelly sand", "gravel",
    };
    return names;
}

QString SoilTypeShortName(int code) {
    // For example, code 7 gives "strong rock, side and tip", while code 0 or 10 gives "unknown".
    return code >= 1 && code <= SoilTypeShortNames().size() ? SoilTypeShortNames().at(code - 1)
                                                              : QStringLiteral("unknown");
}

// indexOf gives -1 for a name it does not find, which turns into 0.
int SoilTypeCodeOfName(const QString& name) { return static_cast<int>(SoilTypeShortNames().indexOf(name)) + 1; }

int SoilTypeCodeOfText(const QString& text) {
    const QString wanted = text.trimmed();
    bool isNumber = false;
    const int code = wanted.toInt(&isNumber);
    // A number outside 1..9 gives 0 at once, without looking at the names.
    if (isNumber)
        return code >= 1 && code <= TProjectTables::kSoilTypeCount ? code : 0;
    // Short names are tried before captions, and the first match in either list wins.
    for (const QStringList* names : {&SoilTypeShortNames(), &TProjectTables::SoilTypeNames()})
        for (qsizetype i = 0; i < names->size(); ++i)
            if (names->at(i).compare(wanted, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i) + 1;
    return 0;
}
