// Reads the project data file as records of whitespace- or comma-separated
// values. A record begins on a new line and may continue over several lines;
// what is left of a record's last line is skipped when the record ends.
// Every failure names the 1-based line and the 1-based position of the
// offending value on that line.
#pragma once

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

    // Starts a record on the next unread line.
    void beginRecord();
    // An integer written without a fractional part.
    int readInt(std::string_view what);
    // A real; integers, fixed and exponent forms are accepted.
    double readReal(std::string_view what);

    // Refuses a count read from the file that lies outside [low, high].
    void checkCount(int value, int low, int high, std::string_view what) const;
    // Refuses a value read from the file that lies outside [low, high]; the
    // message gives the range in `unit`.
    void checkRange(double value, double low, double high, std::string_view what, std::string_view unit) const;

private:
    struct Word {
        std::string_view text;
        int line;
        int item;
    };
    Word nextWord(std::string_view what);

    std::string text_;
    std::vector<std::string_view> lines_;
    std::size_t nextLine_ = 0;     // index of the next line not yet started
    std::vector<Word> pending_;    // words of the current record's line not yet read
    std::size_t pendingPos_ = 0;
    Word last_{{}, 0, 0};
};

} // namespace qarvo::input
