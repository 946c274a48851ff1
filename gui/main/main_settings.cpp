/*
 * Reads and writes the main window's settings through one QSettings object whose group is opened
 * in the constructor, so every key below lives in that group. Reads go through readText, which
 * tells a value never stored (empty text) apart from an unreadable store or a value that is not
 * text (nothing); each write ends with sync.
 */
#include "main_settings.h"

namespace {

// Keys count from one: index 0 gives "File1", index 9 gives "File10".
QString recentFileKey(int index) {
    return QStringLiteral("File") + QString::number(index + 1);
}

} // namespace

TMainSettings::TMainSettings() : fSettings(QStringLiteral("Tessik"), QStringLiteral("Qarvo")) {
    fSettings.beginGroup(QStringLiteral(QARVO_VERSION_TEXT));
}

std::optional<QString> TMainSettings::readText(const QString& name) const {
    // A store in error gives nothing for every name, so ReadRecentFiles then fails as a whole.
    if (fSettings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = fSettings.value(name);
    if (!value.isValid())
        return QString();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<TRecentFiles> TMainSettings::ReadRecentFiles() const {
    TRecentFiles recent;
    for (int i = 0; i < TRecentFiles::kCount; ++i) {
        const std::optional<QString> file = readText(recentFileKey(i));
        // One unreadable entry discards the whole list rather than keeping a partly read one.
        if (!file)
            return std::nullopt;
        recent.Set(i, *file);
    }
    return recent;
}

void TMainSettings::WriteReportSigners(const QString& preparedBy, const QString& checkedBy) {
    fSettings.setValue(QStringLiteral("Prepared By"), preparedBy);
    fSettings.setValue(QStringLiteral("Checked By"), checkedBy);
    fSettings.sync();
}

void TMainSettings::WriteSoilTypeRules(const QString& rules) {
    fSettings.setValue(QStringLiteral("Boring Log Soil Type Rules"), rules);
    fSettings.sync();
}

void TMainSettings::Write(const QString& wordProcessor, const QString& directory,
                          const TRecentFiles& recent) {
    fSettings.setValue(QStringLiteral("Word Processor"), wordProcessor);
    fSettings.setValue(QStringLiteral("Directory"), directory);
    for (int i = 0; i < TRecentFiles::kCount; ++i)
        fSettings.setValue(recentFileKey(i), recent[i]);
    fSettings.sync();
}
