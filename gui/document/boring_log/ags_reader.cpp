// Reading an AGS4 file: the text is decoded, split into lines, each line
// into its quoted fields (libcsv), and the rows are gathered into groups by
// their data descriptor: GROUP, HEADING, UNIT, TYPE, DATA. Two conventions
// of older files are understood as well: a "<UNITS>" row in place of the
// UNIT row, and "<CONT>" rows that continue the values of the row before.
#include "ags_file.h"
#include "csv_records.h"

#include <QFile>
#include <QSet>

#include <utility>

namespace {

// Serves as a line descriptor and also as the first value of a DATA row.
const QString kContinuation = QStringLiteral("<CONT>");

// Matched by suffix, so "2DP", "3SF" and "2SCI" all count as numeric.
bool isNumericType(const QString& type) {
    return type.endsWith(QLatin1String("DP")) || type.endsWith(QLatin1String("SF")) ||
           type.endsWith(QLatin1String("SCI"));
}

// Used once: construct it with the bytes, then call Read, which moves the result out.
class TAgsReader {
public:
    explicit TAgsReader(const QByteArray& bytes) {
        const QByteArray text = WithoutByteOrderMark(bytes);
        fFile.encoding = DetectEncoding(text);
        fLines = SplitLines(text);
    }

    // The order matters. Lines are read in file order, and finishGroup must then file the last
    // open group, which would otherwise be lost. The conventions and the name check can only look
    // up TRAN and DICT once every group is filed. The "no GROUP row" error comes last because
    // groups may have been dropped along the way.
    TAgsFile Read() {
        // Line numbers are 1-based, matching TAgsMessage::line.
        for (std::size_t i = 0; i < fLines.size(); ++i)
            readLine(static_cast<int>(i) + 1, fLines[i]);
        finishGroup();
        readConventions();
        checkGroupNames();
        if (fFile.groups.empty())
            message(TAgsMessage::Kind::Error, 0, {}, {}, QStringLiteral("the file holds no GROUP row"));
        return std::move(fFile);
    }

private:
    // Takes the group explicitly; error and warning use the group currently open.
    void message(TAgsMessage::Kind kind, int line, const QString& group, const QString& heading,
                 const QString& text) {
        fFile.messages.push_back({kind, line, group, heading, text});
    }
    void error(int line, const QString& text, const QString& heading = {}) {
        message(TAgsMessage::Kind::Error, line, currentName(), heading, text);
    }
    void warning(int line, const QString& text, const QString& heading = {}) {
        message(TAgsMessage::Kind::Warning, line, currentName(), heading, text);
    }
    // Empty when no group is open, which includes every line while a group is being skipped.
    QString currentName() const { return fGroup ? fGroup->name : QString(); }

    // The min keeps the reserve count from wrapping below zero when `from` lies past the last
    // field.
    QStringList decode(const std::vector<QByteArray>& fields, std::size_t from) const {
        QStringList values;
        values.reserve(static_cast<qsizetype>(fields.size() - std::min(from, fields.size())));
        for (std::size_t i = from; i < fields.size(); ++i)
            values << DecodeText(fields[i], fFile.encoding);
        return values;
    }

    void readLine(int line, const QByteArray& bytes) {
        // Blank or whitespace-only lines are ignored without a message.
        if (bytes.trimmed().isEmpty())
            return;
        // Split gives none when the quotes are unbalanced, and such a line is dropped whole.
        const auto fields = fSplitter.Split(bytes);
        if (!fields) {
            error(line, QStringLiteral("the quotes of the line do not pair up; the line is left out"));
            return;
        }
        checkQuoting(line, bytes);
        const QString descriptor = DecodeText(fields->front(), fFile.encoding);
        // The descriptor is left out, so values[0] lines up with the first heading.
        const QStringList values = decode(*fields, 1);
        if (descriptor == QLatin1String("GROUP"))
            startGroup(line, values);
        else if (descriptor == QLatin1String("HEADING"))
            readHeadings(line, values);
        else if (descriptor == QLatin1String("UNIT") || descriptor == QLatin1String("<UNITS>"))
            readDescriptions(line, values, &TAgsGroup::units, QStringLiteral("UNIT"));
        else if (descriptor == QLatin1String("TYPE"))
            readDescriptions(line, values, &TAgsGroup::types, QStringLiteral("TYPE"));
        else if (descriptor == QLatin1String("DATA"))
            readData(line, values);
        else if (descriptor == kContinuation)
            continueRow(line, values);
        else
            error(line, QStringLiteral("the line starts with \"%1\", not GROUP, HEADING, UNIT, TYPE or DATA; "
                                       "it is left out")
                            .arg(descriptor.left(40)));
    }

    // Every field of a line is to be quoted; said once a group.
    void checkQuoting(int line, const QByteArray& bytes) {
        // Only the ends of the trimmed line are tested: the line counts as quoted when it starts
        // and ends with a double quote.
        const QByteArray trimmed = bytes.trimmed();
        const bool quoted = trimmed.startsWith('"') && trimmed.endsWith('"');
        // Keyed by group name, so each group (and the lines before any group, under the empty
        // name) is warned about at most once.
        if (quoted || fQuotingNoted.contains(currentName()))
            return;
        fQuotingNoted.insert(currentName());
        warning(line, QStringLiteral("not every field is in double quotes"));
    }

    void startGroup(int line, const QStringList& values) {
        // A GROUP row closes the group before it.
        finishGroup();
        const QString name = values.value(0).trimmed();
        if (name.isEmpty()) {
            message(TAgsMessage::Kind::Error, line, {}, {}, QStringLiteral("the GROUP row names no group"));
            return;
        }
        // fPendingNames also holds names whose group was dropped, so a name can be started only
        // once, even after its first group is left out.
        if (fFile.Group(name) || fPendingNames.contains(name)) {
            message(TAgsMessage::Kind::Error, line, name, {},
                    QStringLiteral("the group appears a second time; its rows here are left out"));
            // While fSkipping is set, inGroup drops rows silently until the next GROUP row.
            fSkipping = true;
            return;
        }
        fPendingNames.insert(name);
        // The group is built in fPending; finishGroup moves it into the file's groups.
        fPending = TAgsGroup{name, line, {}, {}, {}, {}};
        fGroup = &fPending;
        // Clears any skipping left by a duplicate group before this one.
        fSkipping = false;
    }

    // A group without HEADING row is dropped; a group's missing UNIT or
    // TYPE row is noted, its data kept.
    void finishGroup() {
        // Nothing is open at the start, after an empty GROUP name, after a duplicate, or after a
        // group dropped for bad headings.
        if (!fGroup)
            return;
        if (fGroup->headings.isEmpty()) {
            message(TAgsMessage::Kind::Error, fGroup->line, fGroup->name, {},
                    QStringLiteral("the group has no HEADING row; it is left out"));
        } else {
            noteMissing(fGroup->units, QStringLiteral("UNIT"));
            noteMissing(fGroup->types, QStringLiteral("TYPE"));
            // fPending is left moved-from until the next startGroup assigns it again.
            fFile.groups.push_back(std::move(*fGroup));
        }
        fGroup = nullptr;
    }

    void noteMissing(QStringList& descriptions, const QString& row) {
        if (!descriptions.isEmpty())
            return;
        message(TAgsMessage::Kind::Warning, fGroup->line, fGroup->name, {},
                QStringLiteral("the group has no %1 row").arg(row));
        // Filled with one empty string per heading, so units and types stay aligned with the
        // headings.
        descriptions = QStringList(fGroup->headings.size(), QString());
    }

    // Returns false silently while skipping. With no group open it gives an error instead.
    bool inGroup(int line, const QString& row) {
        if (fSkipping)
            return false;
        if (!fGroup) {
            message(TAgsMessage::Kind::Error, line, {}, {},
                    QStringLiteral("a %1 row before any GROUP row; it is left out").arg(row));
            return false;
        }
        return true;
    }

    void readHeadings(int line, const QStringList& values) {
        if (!inGroup(line, QStringLiteral("HEADING")))
            return;
        // Rejects a second HEADING row, and also a HEADING row that comes after DATA rows.
        if (!fGroup->headings.isEmpty() || !fGroup->rows.empty()) {
            error(line, QStringLiteral("a second HEADING row; it is left out"));
            return;
        }
        QSet<QString> seen;
        for (const QString& heading : values) {
            // Headings are compared exactly as read, so "A" and "A " count as different.
            if (heading.trimmed().isEmpty() || seen.contains(heading)) {
                error(line, heading.trimmed().isEmpty() ? QStringLiteral("an empty heading; the group is left out")
                                                        : QStringLiteral("the heading appears twice; the group is left out"),
                      heading);
                // The whole group is dropped: clearing fGroup without finishGroup means it is
                // never filed. Skipping then drops the rest of its rows.
                fGroup = nullptr;
                fSkipping = true;
                return;
            }
            seen.insert(heading);
        }
        fGroup->headings = values;
    }

    bool fitsHeadings(int line, const QStringList& values, const QString& row) {
        // UNIT, TYPE, DATA and continuation rows all need the heading count first.
        if (fGroup->headings.isEmpty()) {
            error(line, QStringLiteral("a %1 row before the HEADING row; it is left out").arg(row));
            return false;
        }
        // For example, 2 values under 3 headings gives "the DATA row has 2 values for 3 headings".
        if (values.size() != fGroup->headings.size()) {
            error(line, QStringLiteral("the %1 row has %2 values for %3 headings; it is left out")
                            .arg(row)
                            .arg(values.size())
                            .arg(fGroup->headings.size()));
            return false;
        }
        return true;
    }

    // The member pointer selects units or types. A "<UNITS>" row lands in units and is reported as
    // UNIT.
    void readDescriptions(int line, const QStringList& values, QStringList TAgsGroup::*descriptions,
                          const QString& row) {
        if (!inGroup(line, row) || !fitsHeadings(line, values, row))
            return;
        // A description row is refused once any DATA row exists.
        if (!(fGroup->*descriptions).isEmpty() || !fGroup->rows.empty()) {
            error(line, QStringLiteral("a second %1 row, or one after the data; it is left out").arg(row));
            return;
        }
        fGroup->*descriptions = values;
    }

    void readData(int line, const QStringList& values) {
        if (!inGroup(line, QStringLiteral("DATA")) || !fitsHeadings(line, values, QStringLiteral("DATA")))
            return;
        // first() is in range because fitsHeadings has matched the size to a non-empty heading
        // list. The remaining values are appended from column 1 on, since column 0 holds the
        // marker.
        if (values.first() == kContinuation)
            return appendToLastRow(line, values.mid(1), 1);
        // Only new rows are checked; text added by a continuation is not checked again.
        checkNumbers(line, values);
        fGroup->rows.push_back({line, values});
    }

    // A "<CONT>" row: each value it gives is added to the same value of the row before.
    void continueRow(int line, const QStringList& values) {
        // A "<CONT>" descriptor row has one value per heading, so appending starts at column 0.
        if (!inGroup(line, kContinuation) || !fitsHeadings(line, values, kContinuation))
            return;
        appendToLastRow(line, values, 0);
    }

    void appendToLastRow(int line, const QStringList& values, int firstColumn) {
        if (fGroup->rows.empty()) {
            error(line, QStringLiteral("a continuation row without a row before it; it is left out"));
            return;
        }
        QStringList& last = fGroup->rows.back().values;
        // Empty values and "<CONT>" values add nothing. For example, a last row ending in "silty "
        // and a continuation giving "clay" there yields "silty clay". Both callers pass exactly as
        // many values as the row has columns from firstColumn on.
        for (qsizetype i = 0; i < values.size(); ++i)
            if (!values[i].isEmpty() && values[i] != kContinuation)
                last[i + firstColumn] += values[i];
    }

    // A value under a numeric data type (nDP, nSF, nSCI) that is no number.
    void checkNumbers(int line, const QStringList& values) {
        // Bounded by the types. A group whose TYPE row comes after its data, or is missing, has no
        // types yet, so its rows go unchecked.
        for (qsizetype i = 0; i < values.size() && i < fGroup->types.size(); ++i) {
            if (values[i].isEmpty() || !isNumericType(fGroup->types[i]))
                continue;
            if (!ParseAgsNumber(values[i]))
                warning(line, QStringLiteral("\"%1\" is not a number").arg(values[i].left(40)), fGroup->headings[i]);
        }
    }

    // TRAN_RCON and TRAN_DLIM, where the file gives them.
    void readConventions() {
        // TRAN can only be found after finishGroup, because Group searches the filed groups only.
        const TAgsGroup* tran = fFile.Group(QStringLiteral("TRAN"));
        if (!tran || tran->rows.empty())
            return;
        // Only the first TRAN row is read.
        const QString concatenator = tran->Value(tran->rows.front(), QStringLiteral("TRAN_RCON"));
        const QString delimiter = tran->Value(tran->rows.front(), QStringLiteral("TRAN_DLIM"));
        // An empty value keeps the defaults "+" and "|".
        if (!concatenator.isEmpty())
            fFile.concatenator = concatenator;
        if (!delimiter.isEmpty())
            fFile.delimiter = delimiter;
    }

    // Groups neither of the data dictionary nor defined in the file's DICT.
    void checkGroupNames() {
        // Collects DICT_GRP from every DICT row; repeated names do no harm in the set.
        QSet<QString> defined;
        if (const TAgsGroup* dict = fFile.Group(QStringLiteral("DICT")))
            for (const TAgsRow& row : dict->rows)
                defined.insert(dict->Value(row, QStringLiteral("DICT_GRP")));
        for (const TAgsGroup& group : fFile.groups)
            if (!IsStandardAgsGroup(group.name) && !defined.contains(group.name))
                message(TAgsMessage::Kind::Warning, group.line, group.name, {},
                        QStringLiteral("not a group of the AGS4 data dictionary nor defined in DICT; "
                                       "its data are not used"));
    }

    // fPending holds the group being read; fGroup is either null or &fPending.
    TAgsFile fFile;
    std::vector<QByteArray> fLines;
    TCsvLineSplitter fSplitter;
    TAgsGroup fPending;
    TAgsGroup* fGroup = nullptr;
    // Set from a duplicate GROUP row or a bad HEADING row until the next GROUP row.
    bool fSkipping = false;
    // Every group name started, whether filed or dropped.
    QSet<QString> fPendingNames;
    // Group names already warned about unquoted fields.
    QSet<QString> fQuotingNoted;
};

} // namespace

// A temporary reader serves this single call.
TAgsFile ReadAgsText(const QByteArray& bytes) { return TAgsReader(bytes).Read(); }

std::optional<TAgsFile> ReadAgsFile(const QString& path, QString& error) {
    QFile file(path);
    // On failure the reason comes from QFile and nothing is parsed. On success the whole file is
    // read into memory at once.
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    return ReadAgsText(file.readAll());
}
