// An AGS4 file as read: its groups of rows, each row's values in the order
// of the group's headings with their units and data types, the record-link
// conventions of its TRAN group, and a positioned message (line, group,
// heading) for every rule the text breaks.
#pragma once

#include "text_encoding.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TAgsMessage {
    // An error leaves rows of its group out or unreliable; a warning marks a
    // departure from the format that the data read do not suffer from.
    enum class Kind { Error, Warning };
    Kind kind = Kind::Error;
    int line = 0;    // 1-based; 0 for the file as a whole
    QString group;   // the group the line belongs to, if any
    QString heading; // the heading of the faulty value, if any
    QString text;

    // "line 12, group GEOL, heading GEOL_TOP: ..." for the user.
    QString Positioned() const;
};

struct TAgsRow {
    int line = 0;       // of its DATA row
    QStringList values; // one per heading
};

struct TAgsGroup {
    QString name;
    int line = 0; // of its GROUP row
    QStringList headings;
    QStringList units; // one per heading; empty strings when the UNIT row is missing
    QStringList types; // one per heading; empty strings when the TYPE row is missing
    std::vector<TAgsRow> rows;

    // The column of a heading, or -1.
    int Column(const QString& heading) const { return static_cast<int>(headings.indexOf(heading)); }
    bool Has(const QString& heading) const { return Column(heading) >= 0; }
    // The value under a heading (empty when the group has no such heading).
    QString Value(const TAgsRow& row, const QString& heading) const;
    QString Unit(const QString& heading) const;
    // The value under a heading as a number, none when it is empty or not a number.
    std::optional<double> Number(const TAgsRow& row, const QString& heading) const;
};

struct TAgsFile {
    std::vector<TAgsGroup> groups; // in file order
    std::vector<TAgsMessage> messages;
    TTextEncoding encoding = TTextEncoding::Utf8;
    QString concatenator = QStringLiteral("+"); // TRAN_RCON: joins items of one value
    QString delimiter = QStringLiteral("|");    // TRAN_DLIM: separates the parts of a record link

    const TAgsGroup* Group(const QString& name) const;
    // The items of a value that joins several with the concatenator.
    QStringList Items(const QString& value) const;
    // The errors that touch a group.
    std::vector<TAgsMessage> ErrorsIn(const QString& group) const;
};

// Reads the text of an AGS4 file; every fault is a message of the result.
TAgsFile ReadAgsText(const QByteArray& bytes);
// Reads a file; none when it cannot be opened, with the reason in `error`.
std::optional<TAgsFile> ReadAgsFile(const QString& path, QString& error);

// A finite number in the C locale's notation, none otherwise.
std::optional<double> ParseAgsNumber(const QString& text);

// Whether a group name is one of the AGS4 data dictionary.
bool IsStandardAgsGroup(const QString& name);
