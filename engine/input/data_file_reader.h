// Reads the project data file as records of blank-separated values, by the
// grammar of numbers and lines that the desktop program's reader shares. A
// record begins on a new line and may continue over several lines; no value
// may follow a record's last value on its line, and none may follow the
// last record. Every failure names the 1-based line and the 1-based
// position of the offending value on that line.
//
// Values read for a field of the range table are kept with their position,
// so that their physical ranges are checked once the whole file is read.
#pragma once

#include "rules/value_ranges.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::input {

class DataFileError : public std::runtime_error {
public:
    DataFileError(int line, int item, const std::string& description);
    int line() const { return line_; }
    int item() const { return item_; }

private:
    int line_;
    int item_;
};

class DataFileReader {
public:
    explicit DataFileReader(std::string text);

    // The whole next line as it stands (without its line end).
    std::string readLine(std::string_view what);

    // Starts a record on the next unread line; refuses a value left on the
    // line of the previous record.
    void beginRecord();
    // Refuses a value left on the current record's line and any value on
    // the lines after it: the project has ended.
    void endOfProject();
    // Number of values on the line the last value came from.
    int valuesOnCurrentLine() const { return static_cast<int>(pending_.size()); }

    // An integer or a real, by the shared grammar, named by `what`.
    int readInt(std::string_view what);
    double readReal(std::string_view what);
    // The same for a value of the range table, kept for checkRanges.
    int readInt(rules::Field field);
    double readReal(rules::Field field);

    // Refuses a count read from the file that lies outside [low, high]: a
    // count the reading itself depends on.
    void checkCount(int value, int low, int high, std::string_view what) const;
    // Refuses the first value, in file order, that lies outside its range.
    void checkRanges(rules::System system) const;

private:
    struct Word {
        std::string_view text;
        int line;
        int item;
    };
    struct KeptValue {
        rules::Field field;
        double value;
        int line;
        int item;
    };
    Word nextWord(std::string_view what);
    void refuseLeftOver() const;
    void loadLine(std::size_t index);

    std::string text_;
    std::vector<std::string_view> lines_;
    std::size_t nextLine_ = 0;     // index of the next line not yet started
    std::vector<Word> pending_;    // words of the current record's line
    std::size_t pendingPos_ = 0;   // the next of them to read
    Word last_{{}, 0, 0};
    std::vector<KeptValue> kept_;
};

} // namespace qarvo::input
