/*
 * Tests TWordReader by writing bytes to a fresh temporary file, building a reader on it, and
 * checking the words, numbers, whole lines, end of file and the exact text of each input error.
 * readerOf does the file work, and inputErrorOf turns a thrown EInputError into its message so
 * that a test compares plain strings. The tests share no state except the default locale, which
 * one test changes and then puts back.
 */
#include "word_reader.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The reader of a file holding exactly `bytes`.
TWordReader readerOf(const QByteArray& bytes) {
    // The directory and its file are removed when this function returns; that does no harm,
    // because the TWordReader constructor reads the whole file into memory first.
    QTemporaryDir dir;
    const QString name = dir.filePath("words.txt");
    QFile file(name);
    // EXPECT_TRUE rather than ASSERT_TRUE, since gtest's fatal assertions can only be used in
    // functions returning void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    return TWordReader(name);
}

// The message of the input error that `read` raises, empty when none.
QString inputErrorOf(const std::function<void()>& read) {
    // Only EInputError is caught; any other exception leaves the lambda and fails the test.
    try {
        read();
    } catch (const EInputError& e) {
        return e.message();
    }
    // No throw gives an empty string, which never equals an expected message.
    return {};
}

// The same sentence as the reader's incomplete-file message, compared character for character.
const QString kIncomplete = "This file either invalid or incomplete.";

} // namespace

TEST(WordReader, ReadsOnAcrossLinesUntilTheFileEnds) {
    TWordReader r = readerOf("1 2\n3\n");
    EXPECT_EQ(r.ReadInteger(), 1);
    EXPECT_EQ(r.ReadInteger(), 2);
    EXPECT_EQ(r.ReadInteger(), 3);
    EXPECT_FALSE(r.Eof()); // the move past the last line happens at the next read
    // This read moves Line past the last line, finds Eof and throws the incomplete message.
    EXPECT_EQ(inputErrorOf([&] { r.ReadInteger(); }), kIncomplete);
    EXPECT_TRUE(r.Eof());
}

TEST(WordReader, RunsOfBlanksAndTabsSeparateLikeOne) {
    // The trailing "\r" is chopped from the line before splitting, so it adds no word.
    TWordReader r = readerOf("  4\t\t5  \r\n");
    EXPECT_EQ(r.ReadWord(), "4");
    EXPECT_EQ(r.CurrentLineWordCount(), 2);
    EXPECT_EQ(r.ReadWord(), "5");
}

TEST(WordReader, CountsTheWordsOfTheLineOfTheLastWordRead) {
    // After three reads Item is 3 on the first line; the fourth read has to move to the second
    // line, and only then does the count change from 3 to 1.
    TWordReader r = readerOf("1 2 3\n4\n");
    for (int i = 0; i < 3; ++i)
        r.ReadWord();
    EXPECT_EQ(r.CurrentLineWordCount(), 3);
    r.ReadWord();
    EXPECT_EQ(r.CurrentLineWordCount(), 1);
}

TEST(WordReader, ReadsNumbersWithADecimalPoint) {
    // "3.0" must read as an integer, and the two integer extremes are the bounds of the 32-bit
    // range.
    TWordReader r = readerOf("2.5 -.5 1E+03 0.123E-02 +7 3.0 -2147483648 2147483647 1.5D3");
    EXPECT_EQ(r.ReadFloat(), 2.5);
    EXPECT_EQ(r.ReadFloat(), -0.5);
    EXPECT_EQ(r.ReadFloat(), 1000.0);
    // Neither 0.123E-02 nor 0.00123 is exact in binary, so this checks within a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 0.00123);
    EXPECT_EQ(r.ReadFloat(), 7.0);
    EXPECT_EQ(r.ReadInteger(), 3);
    EXPECT_EQ(r.ReadInteger(), -2147483648);
    EXPECT_EQ(r.ReadInteger(), 2147483647);
    EXPECT_EQ(r.ReadFloat(), 1500.0); // a Fortran exponent, as the engine reads it
}

TEST(WordReader, ControlCharactersSeparateWordsLikeBlanks) {
    // Built with an explicit length so that the embedded NUL does not end the data.
    TWordReader r = readerOf(QByteArray("1\v2\f3\0004 \r\n", 12));
    EXPECT_EQ(r.ReadWord(), "1");
    EXPECT_EQ(r.CurrentLineWordCount(), 4);
}

TEST(WordReader, ARecordEndsWithItsLineAndTheDataWithTheirLastRecord) {
    // Trace: the record "1 2" is used up, so EndRecord passes; after "3" and "4", Item is 2 of 3
    // words, so it refuses "5" as Item 3.
    TWordReader r = readerOf("1 2\n3 4 5\n\n6\n");
    r.ReadWord();
    r.ReadWord();
    EXPECT_NO_THROW(r.EndRecord());
    r.ReadWord();
    r.ReadWord();
    EXPECT_EQ(inputErrorOf([&] { r.EndRecord(); }),
              "Error on Line 2 Item 3\nThe value \"5\" stands after the last value of the record.");
    // EndOfData calls EndRecord first, so the leftover "5" is reported before any later line.
    EXPECT_EQ(inputErrorOf([&] { r.EndOfData(); }),
              "Error on Line 2 Item 3\nThe value \"5\" stands after the last value of the record.");
    // With "5" read, the empty third line is passed over and "6" on the fourth line is refused as
    // Item 1.
    r.ReadWord();
    EXPECT_EQ(inputErrorOf([&] { r.EndOfData(); }),
              "Error on Line 4 Item 1\nThe value \"6\" stands after the end of the project.");
    r.ReadWord();
    EXPECT_NO_THROW(r.EndOfData());
}

TEST(WordReader, ReadsADecimalPointUnderACommaLocale) {
    const QLocale saved;
    // Under a German default locale a real is written 2,5; the reader must still take the point
    // and refuse the comma.
    QLocale::setDefault(QLocale(QLocale::German));
    TWordReader r = readerOf("2.5 1,5");
    const double value = r.ReadFloat();
    const QString commaError = inputErrorOf([&] { r.ReadFloat(); });
    // The default locale is put back before any check runs.
    QLocale::setDefault(saved);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(commaError,
              "Error on Line 1 Item 2\n\"1,5\" holds a decimal comma, which is not allowed; use a point: 1.5.");
}

TEST(WordReader, InputErrorsNameTheLineAndTheWordsPosition) {
    const QString notFloat = "A floating point number was expected but not found.";
    const QString notInteger = "An integer was expected but not found.";
    const QString outsideInteger = "The integer \"%1\" lies outside -2147483648 to 2147483647.";
    struct Case {
        const char* text;
        int wordsBefore; // words read without error first
        bool integer;
        QString expected;
    };
    const Case cases[] = {
        {"abc", 0, false, "Error on Line 1 Item 1\n" + notFloat},
        {"1 2\n3 abc 4", 3, false, "Error on Line 2 Item 2\n" + notFloat},
        {"1 2\n3 2.5\n", 3, true, "Error on Line 2 Item 2\n" + notInteger},
        {"1\n\n  \nx", 1, false, "Error on Line 4 Item 1\n" + notFloat}, // blank lines count
        {"2147483648", 0, true, "Error on Line 1 Item 1\n" + outsideInteger.arg("2147483648")},
        {"-2147483649", 0, true, "Error on Line 1 Item 1\n" + outsideInteger.arg("-2147483649")},
        {"1,5", 0, false, "Error on Line 1 Item 1\n\"1,5\" holds a decimal comma, which is not allowed; use a point: 1.5."},
        {"1,000", 0, true, "Error on Line 1 Item 1\n\"1,000\" holds a decimal comma, which is not allowed; use a point: 1.000."},
        {"1, 2", 0, false, "Error on Line 1 Item 1\n\"1,\" holds a comma, which is not allowed; separate values by blanks."},
        {"1e400", 0, false, "Error on Line 1 Item 1\nThe number \"1e400\" is too large or too small to be read."},
        {"nan", 0, false, "Error on Line 1 Item 1\n" + notFloat},
        {"inf", 0, true, "Error on Line 1 Item 1\n" + notInteger},
        {"**********", 0, false, "Error on Line 1 Item 1\n" + notFloat},
        {"1 2", 2, false, kIncomplete},
        {"", 0, true, kIncomplete},
        {"1\n \n\t\n", 1, true, kIncomplete},
    };
    for (const Case& c : cases) {
        // Each case gets its own reader, so no position carries over between cases.
        TWordReader r = readerOf(c.text);
        for (int i = 0; i < c.wordsBefore; ++i)
            r.ReadWord();
        const QString error =
            inputErrorOf([&] { c.integer ? (void)r.ReadInteger() : (void)r.ReadFloat(); });
        EXPECT_EQ(error, c.expected) << c.text;
    }
}

TEST(WordReader, ReadLineReturnsTheWholeLineAndMovesOn) {
    // ReadLine returns the line with its "\r" removed but its leading and trailing blanks kept.
    TWordReader r = readerOf("  My   Pile \r\n7 8 9\n10\n");
    EXPECT_EQ(r.ReadLine(), "  My   Pile ");
    EXPECT_EQ(r.ReadInteger(), 7);
    // The word 7 was already taken from this line, yet ReadLine still returns all of it and moves
    // to the next line.
    EXPECT_EQ(r.ReadLine(), "7 8 9");
    EXPECT_EQ(r.ReadInteger(), 10);
    EXPECT_EQ(r.CurrentLineWordCount(), 1);
    EXPECT_EQ(r.ReadLine(), "10");
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(inputErrorOf([&] { r.ReadLine(); }), kIncomplete);
}

TEST(WordReader, EndsAfterTheLastLine) {
    struct Case {
        const char* text;
        int lines;
    };
    // "" and "\n" each hold one empty line, while "a\n\n" splits into "a", "" and "" and loses
    // only the final empty piece, leaving two lines.
    const Case cases[] = {{"", 1},     {"\n", 1},         {"a", 1},    {"a\n", 1},
                          {"a\nb", 2}, {"a\r\nb\r\n", 2}, {"a\n\n", 2}};
    for (const Case& c : cases) {
        TWordReader r = readerOf(c.text);
        for (int i = 0; i < c.lines; ++i) {
            EXPECT_FALSE(r.Eof()) << c.text;
            r.ReadLine();
        }
        EXPECT_TRUE(r.Eof()) << c.text;
    }
}

TEST(WordReader, KeepsATitleInAnOlderEightBitEncoding) {
    // The Latin-1 byte for é is not valid UTF-8, so the whole file is decoded as Latin-1.
    EXPECT_EQ(readerOf("Pile \xE9t\xE9\n1\n").ReadLine(), QString::fromUtf8("Pile été"));
    EXPECT_EQ(readerOf("Pile \xC3\xA9t\xC3\xA9\n1\n").ReadLine(), QString::fromUtf8("Pile été"));
    // The byte order mark is valid UTF-8, so the UTF-8 decoding is kept.
    EXPECT_EQ(readerOf("\xEF\xBB\xBF"
                       "5\n")
                  .ReadInteger(),
              5); // a UTF-8 byte order mark is no word
}

TEST(WordReader, AFileThatCannotBeOpenedIsAnInputError) {
    QTemporaryDir dir;
    // The file is never created in the new directory, so the constructor fails to open it and
    // throws the system's reason, not the incomplete message.
    const QString error = inputErrorOf([&] { TWordReader r(dir.filePath("missing.kv8d")); });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(error, kIncomplete);
}
