/*
 * Wraps a libcsv parser to split one line at a time. The record-end test never fires, and each
 * completed field is appended as bytes to a TFields through a callback. A strict finish after
 * every line flushes the last field and rejects an unclosed quote. SplitLines cuts a text into the
 * lines that are fed to it.
 */
#include "csv_records.h"

#include <csv.h>

namespace {

struct TFields {
    std::vector<QByteArray> fields;
};

void endOfField(void* text, std::size_t length, void* data) {
    static_cast<TFields*>(data)->fields.emplace_back(static_cast<const char*>(text),
                                                     static_cast<qsizetype>(length));
}

void endOfRecord(int, void*) {}

// The caller splits the lines, so no character ends a record.
int neverEndsRecord(unsigned char) { return 0; }

} // namespace

TCsvLineSplitter::TCsvLineSplitter(char separator)
    : fParser(std::make_unique<csv_parser>()), fSeparator(separator) {
    restart();
}

TCsvLineSplitter::~TCsvLineSplitter() { csv_free(fParser.get()); }

void TCsvLineSplitter::restart() {
    csv_init(fParser.get(), CSV_STRICT | CSV_STRICT_FINI);
    csv_set_term_func(fParser.get(), neverEndsRecord);
    csv_set_delim(fParser.get(), static_cast<unsigned char>(fSeparator));
}

std::optional<std::vector<QByteArray>> TCsvLineSplitter::Split(const QByteArray& line) {
    TFields record;
    const auto length = static_cast<std::size_t>(line.size());
    // The parse must consume every byte. csv_fini then ends the last field, and a non-zero result
    // marks broken quoting.
    const bool parsed = csv_parse(fParser.get(), line.constData(), length, endOfField, endOfRecord, &record) == length;
    if (!parsed || csv_fini(fParser.get(), endOfField, endOfRecord, &record) != 0) {
        // A parser that met a fault is started afresh for the next line.
        csv_free(fParser.get());
        restart();
        return std::nullopt;
    }
    return std::move(record.fields);
}

std::vector<QByteArray> SplitLines(const QByteArray& text) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        qsizetype stop = end;
        // Drops a CR only when it comes just before the line end, so "a\r\n" gives "a".
        if (stop > start && text.at(stop - 1) == '\r')
            --stop;
        lines.push_back(text.mid(start, stop - start));
        // A text ending in LF yields no empty last entry, while an empty line inside the text is
        // kept as an empty entry.
        start = end + 1;
    }
    return lines;
}
