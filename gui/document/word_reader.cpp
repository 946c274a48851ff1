#include "word_reader.h"

#include "rules/number_grammar.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>


namespace {

const char* const kIncomplete = "This file either invalid or incomplete.";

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

using qarvo::rules::NumberFault;

// A message sentence of the shared grammar, as the program's messages read.
QString sentence(const std::string& text) {
    QString message = QString::fromStdString(text);
    if (!message.isEmpty())
        message[0] = message[0].toUpper();
    return message + u'.';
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
    splitText(bytes);
}

TWordReader TWordReader::FromText(const QByteArray& text) {
    TWordReader reader;
    reader.splitText(text);
    return reader;
}

void TWordReader::splitText(const QByteArray& bytes) {
    for (const QString& line : linesOf(decoded(bytes)))
        fLines.push_back(splitLine(line));
}

TWordReader::TWordContainer TWordReader::splitLine(const QString& line) {
    TWordContainer container{line, {}};
    const QByteArray bytes = line.toUtf8();
    for (std::string_view word : qarvo::rules::splitWords(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        container.Words.append(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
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

void TWordReader::throwAt(qsizetype line, qsizetype item, const QString& text) const {
    throw EInputError(QStringLiteral("Error on Line %1 Item %2\n%3").arg(line + 1).arg(item).arg(text));
}

// A word that is simply no number keeps the reader's own sentence; a comma,
// or a number too large for its kind, is told as the shared grammar tells it.
void TWordReader::throwFault(int fault, const QString& word, const char* legacy) const {
    const auto kind = static_cast<NumberFault>(fault);
    if (kind == NumberFault::NotANumber || kind == NumberFault::NotAnInteger)
        throwAt(Line, Item, QString::fromLatin1(legacy));
    throwAt(Line, Item, sentence(qarvo::rules::numberFaultText(kind, word.toStdString())));
}

double TWordReader::ReadFloat() {
    const QString word = ReadWord();
    const auto reading = qarvo::rules::readRealWord(word.toStdString());
    if (reading.fault != NumberFault::None)
        throwFault(static_cast<int>(reading.fault), word, "A floating point number was expected but not found.");
    return reading.value;
}

int TWordReader::ReadInteger() {
    const QString word = ReadWord();
    const auto reading = qarvo::rules::readIntegerWord(word.toStdString());
    if (reading.fault != NumberFault::None)
        throwFault(static_cast<int>(reading.fault), word, "An integer was expected but not found.");
    return reading.value;
}

void TWordReader::Refuse(const QString& reason) const {
    throwAt(Line, Item, reason);
}

void TWordReader::EndRecord() const {
    if (Eof() || Item >= fLines[Line].Words.size())
        return;
    const QString& word = fLines[Line].Words[Item];
    throwAt(Line, Item + 1, sentence(qarvo::rules::extraValueText(word.toStdString())));
}

void TWordReader::EndOfData() const {
    EndRecord();
    for (qsizetype line = Line + 1; line < static_cast<qsizetype>(fLines.size()); ++line)
        if (!fLines[line].Words.isEmpty())
            throwAt(line, 1, sentence(qarvo::rules::valueAfterEndText(fLines[line].Words.front().toStdString())));
}

QString TWordReader::ReadLine() {
    if (Eof())
        throw EInputError(kIncomplete);
    const QString line = fLines[Line].OrigString;
    ++Line;
    Item = 0;
    return line;
}
