#include "word_reader.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const char* const kIncomplete = "This file either invalid or incomplete.";

// Blanks and control characters around a line or a word are dropped.
bool isTrimmed(QChar c) {
    return c.unicode() <= u' ';
}

QStringView trimmedLeft(QStringView text) {
    while (!text.isEmpty() && isTrimmed(text.front()))
        text = text.mid(1);
    return text;
}

QStringView trimmed(QStringView text) {
    text = trimmedLeft(text);
    while (!text.isEmpty() && isTrimmed(text.back()))
        text.chop(1);
    return text;
}

// Text is read as UTF-8. A file that is not valid UTF-8, such as an older
// project whose title was written in a Windows 8-bit code page, is read as
// Latin-1 so that the title is kept rather than garbled.
QString decoded(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// A file that ends with a line break has no empty line after it; an empty
// file holds one empty line.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

// Numbers in the files always use "." whatever the user's regional settings;
// a "," is never a thousands separator there.
std::optional<double> fileNumber(const QString& word) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(word, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

EInputError::EInputError(const QString& message) : std::runtime_error(message.toStdString()) {}

TWordReader::TWordReader(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInputError(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInputError(file.errorString());
    for (const QString& line : linesOf(decoded(bytes)))
        fLines.push_back(splitLine(line));
}

TWordReader::TWordContainer TWordReader::splitLine(const QString& line) {
    TWordContainer container{line, {}};
    QStringView rest = trimmed(line);
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(u' ');
        const qsizetype tab = rest.indexOf(u'\t');
        const qsizetype end = blank < 0 ? tab : (tab < 0 ? blank : std::min(blank, tab));
        if (end < 0) {
            container.Words.append(rest.toString());
            break;
        }
        container.Words.append(rest.left(end).toString());
        rest = trimmedLeft(rest.mid(end));
    }
    return container;
}

bool TWordReader::Eof() const {
    return Line >= static_cast<qsizetype>(fLines.size());
}

int TWordReader::CurrentLineWordCount() const {
    return Eof() ? 0 : static_cast<int>(fLines[Line].Words.size());
}

QString TWordReader::ReadWord() {
    while (!Eof() && Item >= fLines[Line].Words.size()) {
        ++Line;
        Item = 0;
    }
    if (Eof())
        throw EInputError(kIncomplete);
    return fLines[Line].Words[Item++];
}

void TWordReader::throwNotA(const char* expected) const {
    throw EInputError(QStringLiteral("Error on Line %1 Item %2\n%3")
                          .arg(Line + 1)
                          .arg(Item)
                          .arg(QString::fromLatin1(expected)));
}

double TWordReader::ReadFloat() {
    const std::optional<double> value = fileNumber(ReadWord());
    if (!value)
        throwNotA("A floating point number was expected but not found.");
    return *value;
}

int TWordReader::ReadInteger() {
    const std::optional<double> value = fileNumber(ReadWord());
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        throwNotA("An integer was expected but not found.");
    return static_cast<int>(*value);
}

QString TWordReader::ReadLine() {
    if (Eof())
        throw EInputError(kIncomplete);
    const QString line = fLines[Line].OrigString;
    ++Line;
    Item = 0;
    return line;
}
