/*
 * Chooses how to decode text bytes and decodes them. Text that decodes as UTF-8 without an error
 * counts as UTF-8. Other text counts as Windows-1252 if it has any byte from 0x80 to 0x9F, and as
 * Latin-1 if it has none. Both single-byte encodings decode through the same loop: each byte
 * becomes the character of the same number, except the 0x80..0x9F bytes, which are looked up in
 * the table.
 */
#include "text_encoding.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 characters of the bytes 0x80..0x9F, which Latin-1 leaves to
// control codes; the five unassigned bytes keep their Latin-1 meaning.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isValidUtf8(const QByteArray& text) {
    // The whole text is decoded in one call; a Stateless decoder keeps no partial sequence for a
    // later call, so a sequence cut off at the end counts as an error. Empty text has no error and
    // counts as UTF-8.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(text);
    return !decoder.hasError();
}

bool usesWindows1252Range(const QByteArray& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            return true;
    }
    return false;
}

} // namespace

QByteArray WithoutByteOrderMark(const QByteArray& text) {
    // Only the three-byte UTF-8 mark is removed; any other start is returned unchanged.
    return text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
}

TTextEncoding DetectEncoding(const QByteArray& text) {
    if (isValidUtf8(text))
        return TTextEncoding::Utf8;
    return usesWindows1252Range(text) ? TTextEncoding::Windows1252 : TTextEncoding::Latin1;
}

QString EncodingName(TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TTextEncoding::Latin1: return QStringLiteral("Latin-1");
    case TTextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString DecodeText(const QByteArray& bytes, TTextEncoding encoding) {
    if (encoding == TTextEncoding::Utf8)
        return QString::fromUtf8(bytes);
    // The string gets one character per byte, so its length equals the byte count.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        text[i] = byte >= 0x80 && byte <= 0x9F ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}
