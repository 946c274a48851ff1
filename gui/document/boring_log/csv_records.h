// Splitting one line of comma-separated text into its fields with libcsv:
// quoted fields, doubled quotes inside them, and strict checks of the
// quoting. Lines are split by the caller, so that every fault has a line.
#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

struct csv_parser;

class TCsvLineSplitter {
public:
    // Fields separated by `separator` (a comma, a semicolon or a tab).
    explicit TCsvLineSplitter(char separator = ',');
    ~TCsvLineSplitter();
    TCsvLineSplitter(const TCsvLineSplitter&) = delete;
    TCsvLineSplitter& operator=(const TCsvLineSplitter&) = delete;

    // The fields of one line (without its line end), as bytes; none when
    // the quoting is broken (an unclosed quote, text after a closing quote,
    // a quote inside an unquoted field).
    std::optional<std::vector<QByteArray>> Split(const QByteArray& line);

private:
    void restart();

    std::unique_ptr<csv_parser> fParser;
    char fSeparator;
};

// The lines of a text without their line ends (LF or CR LF), 1-based by
// their index + 1.
std::vector<QByteArray> SplitLines(const QByteArray& text);
