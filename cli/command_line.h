// The command line of a subcommand: one project file, options that take a
// value (-o FILE, --graph NAME, --size WxH) and flags (--omit-hatches).
#pragma once

#include <QHash>
#include <QSize>
#include <QStringList>

#include <optional>

struct TCommandLine {
    QString project;
    QHash<QString, QStringList> values; // of each option given, in the order given
    QStringList flags;                  // the flags given

    // The value of an option given once (the last, if more), or empty.
    QString value(const QString& option) const;
    bool has(const QString& option) const {
        return values.contains(option) || flags.contains(option);
    }
};

// Reads `arguments` knowing which options take a value and which are flags;
// on a mistake (an unknown option, a second project, a missing value, no
// project) `error` says what was wrong.
std::optional<TCommandLine> ReadCommandLine(const QStringList& arguments,
                                            const QStringList& valueOptions,
                                            const QStringList& flags, QString& error);

// An image size "WIDTHxHEIGHT" with each side from `smallest` to `largest`
// pixels; on a mistake `error` says what --size takes.
std::optional<QSize> ReadImageSize(const QString& text, int smallest, int largest, QString& error);
