// TWordReader: reads a whole text file into memory and hands it out word by
// word, as numbers or as whole lines. The project data file and the plot data
// file are sequences of blank-separated numbers in which line breaks mostly
// do not matter; a value may continue on the next line. Words and numbers
// follow the grammar that the engine's reader of project files shares
// (rules/number_grammar.h): a line splits at blanks, tabs and other control
// characters, and a comma is never part of a number.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// A file that cannot be read, ends too early or holds a word that is not the
// expected number. The readers built on TWordReader catch exactly this class.
class EInputError : public std::runtime_error {
public:
    explicit EInputError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

class TWordReader {
public:
    // Reads the whole file; throws EInputError with the system's reason when
    // it cannot be opened or read.
    explicit TWordReader(const QString& fileName);
    // Hands out the words of `text`, the bytes of a whole file.
    static TWordReader FromText(const QByteArray& text);

    // True when every line has been passed.
    bool Eof() const;
    // Number of words of the line from which the last word was taken.
    int CurrentLineWordCount() const;

    // The next word, continuing on the following lines when the current one
    // is used up; lines without words are passed over.
    QString ReadWord();
    // The next word as a real written with "." as decimal separator, whatever
    // the user's regional settings.
    double ReadFloat();
    // The next word as a real without fractional part within the 32-bit range
    // (the word 3.0 reads as 3).
    int ReadInteger();
    // Refuses a word left on the line of the last word read: a record ends
    // with its line.
    void EndRecord() const;
    // Refuses a word left on the current line or on any line after it: the
    // file has ended.
    void EndOfData() const;
    // Refuses the last word read, for `reason`.
    [[noreturn]] void Refuse(const QString& reason) const;
    // The current line as it stands in the file, whatever words of it have
    // been read; the next word comes from the following line. Callers test
    // Eof first.
    QString ReadLine();

private:
    TWordReader() = default;
    void splitText(const QByteArray& bytes);

    struct TWordContainer {
        QString OrigString; // the line as read, without its line end
        QStringList Words;
    };

    static TWordContainer splitLine(const QString& line);
    [[noreturn]] void throwAt(qsizetype line, qsizetype item, const QString& text) const;
    [[noreturn]] void throwFault(int fault, const QString& word, const char* legacy) const;

    std::vector<TWordContainer> fLines;
    qsizetype Line = 0; // index of the current line
    qsizetype Item = 0; // index of the next word in the current line
};
