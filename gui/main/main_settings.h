// TMainSettings: the main window's settings in the user's configuration
// (organisation "Tessik", application "Qarvo", group "2017.8.8"): the text
// editor, the last project folder and the ten recent files, stored as the
// texts "Word Processor", "Directory" and "File1" ... "File10".
#pragma once

#include "recent_files.h"

#include <QSettings>
#include <QString>

#include <optional>

class TMainSettings {
public:
    // The editor used when none is set: the desktop's opener.
    static QString DefaultWordProcessor() { return QStringLiteral("xdg-open"); }

    TMainSettings();

    // The stored text, an empty text when the value is not stored, nothing
    // when the settings cannot be read or the value is not a text.
    std::optional<QString> ReadWordProcessor() const {
        return readText(QStringLiteral("Word Processor"));
    }
    std::optional<QString> ReadDirectory() const { return readText(QStringLiteral("Directory")); }
    // The user's soil type rules of boring log imports, as CSV text.
    std::optional<QString> ReadSoilTypeRules() const { return readText(QStringLiteral("Boring Log Soil Type Rules")); }
    void WriteSoilTypeRules(const QString& rules);
    // All ten recent files, or nothing when one of them is unreadable.
    std::optional<TRecentFiles> ReadRecentFiles() const;

    // The names the last calculation report was signed with; empty when none.
    QString ReadPreparedBy() const { return readText(QStringLiteral("Prepared By")).value_or(QString()); }
    QString ReadCheckedBy() const { return readText(QStringLiteral("Checked By")).value_or(QString()); }
    void WriteReportSigners(const QString& preparedBy, const QString& checkedBy);

    // Writes every value; a failed write goes unnoticed.
    void Write(const QString& wordProcessor, const QString& directory, const TRecentFiles& recent);

private:
    std::optional<QString> readText(const QString& name) const;

    mutable QSettings fSettings;
};
