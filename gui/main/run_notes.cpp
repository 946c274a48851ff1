#include "run_notes.h"

#include <QFile>

namespace {

const QLatin1String kError("ERROR");
const QLatin1String kNeedAnotherLayer("NEED ANOTHER SOIL LAYER");
// An error block names at most this many sentence lines.
constexpr qsizetype kMaxBlockLines = 4;
// The first error stands near the top; a long run's notes are not read to the end.
constexpr qsizetype kMaxLinesRead = 20000;
constexpr qint64 kMaxBytesRead = qint64(8) << 20;

// A banner line: a word framed by asterisks, e.g. "*****ERROR*****".
bool isBanner(const QString& line) {
    return line.startsWith(QLatin1Char('*')) && line.endsWith(QLatin1Char('*'));
}

QString bannerWord(const QString& line) {
    QString word = line;
    word.remove(QLatin1Char('*'));
    return word.trimmed();
}

// The sentences after a banner at `banner`, up to an empty line or another banner.
QString blockText(const QStringList& lines, qsizetype banner) {
    QStringList sentences;
    for (qsizetype i = banner + 1; i < lines.size() && sentences.size() < kMaxBlockLines; ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || isBanner(line))
            break;
        sentences << line;
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace

QString FirstRunError(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(kError + QLatin1Char(':')))
            return line.mid(kError.size() + 1).trimmed();
        if (!isBanner(line))
            continue;
        const QString word = bannerWord(line);
        if (word == kNeedAnotherLayer)
            return word;
        if (word == kError) {
            const QString text = blockText(lines, i);
            return text.isEmpty() ? word : text;
        }
    }
    return {};
}

QString FirstRunError(const QString& notesFile) {
    QFile file(notesFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.read(kMaxBytesRead);
    // Most runs end without an error: notes that name none are not split into lines.
    if (!text.contains(QByteArrayView(kError)) && !text.contains(QByteArrayView(kNeedAnotherLayer)))
        return {};
    QStringList lines;
    for (const QByteArray& line : text.split('\n')) {
        if (lines.size() >= kMaxLinesRead)
            break;
        lines << QString::fromLocal8Bit(line).trimmed();
    }
    return FirstRunError(lines);
}
