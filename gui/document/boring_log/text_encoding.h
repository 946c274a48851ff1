// The character set of a text file from outside: UTF-8 when every byte
// sequence is valid UTF-8 (with or without a byte order mark), otherwise
// the single-byte Windows-1252 set, of which Latin-1 text is a part.
#pragma once

#include <QByteArray>
#include <QString>

enum class TTextEncoding { Utf8, Latin1, Windows1252 };

// The encoding of the whole text.
TTextEncoding DetectEncoding(const QByteArray& text);
// The name shown to the user: "UTF-8", "Latin-1" or "Windows-1252".
QString EncodingName(TTextEncoding encoding);
// Bytes of a text in `encoding` as a string.
QString DecodeText(const QByteArray& bytes, TTextEncoding encoding);
// The text without a UTF-8 byte order mark at its start.
QByteArray WithoutByteOrderMark(const QByteArray& text);
