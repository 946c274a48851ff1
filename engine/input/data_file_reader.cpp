/*
 * Reads a data file's text as a stream of blank-separated words and keeps each value's line and
 * item for error messages. The constructor splits the owned text into line views once. nextWord
 * loads one line's words into a pending list and passes over lines with no words, while
 * beginRecord and readLine first refuse any word left on the current line. Typed reads convert
 * words through the number grammar, and reads by field also keep the value and its position so
 * that checkRanges can test all of them later against a given system.
 */
#include "input/data_file_reader.h"

#include "rules/number_grammar.h"

namespace qarvo::input {

DataFileError::DataFileError(int line, int item, const std::string& description)
    : std::runtime_error(description), line_(line), item_(item) {}

// The lines are views into text_, which no other method here changes. A trailing CR is dropped for
// CRLF files, a last line without a newline is kept, and a text that ends in a newline adds no
// empty last line.
DataFileReader::DataFileReader(std::string text) : text_(std::move(text)) {
    std::string_view all(text_);
    while (!all.empty()) {
        const auto end = all.find('\n');
        std::string_view line = all.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back(line);
        if (end == std::string_view::npos)
            break;
        all.remove_prefix(end + 1);
    }
}

std::string DataFileReader::readLine(std::string_view what) {
    // A whole-line read starts a new record, so words left unread on the previous line are an
    // error instead of being skipped.
    refuseLeftOver();
    pending_.clear();
    pendingPos_ = 0;
    if (nextLine_ >= lines_.size())
        throw DataFileError(static_cast<int>(nextLine_) + 1, 1,
                            "the file ends before the " + std::string(what));
    last_ = {{}, static_cast<int>(nextLine_) + 1, 1};
    return std::string(lines_[nextLine_++]);
}

void DataFileReader::refuseLeftOver() const {
    if (pendingPos_ < pending_.size()) {
        const Word& w = pending_[pendingPos_];
        throw DataFileError(w.line, w.item, rules::extraValueText(w.text));
    }
}

void DataFileReader::beginRecord() {
    refuseLeftOver();
    pending_.clear();
    pendingPos_ = 0;
}

void DataFileReader::endOfProject() {
    beginRecord();
    // Only lines that hold words count, so blank lines after the project are allowed.
    for (std::size_t index = nextLine_; index < lines_.size(); ++index) {
        const std::vector<std::string_view> words = rules::splitWords(lines_[index]);
        if (!words.empty())
            throw DataFileError(static_cast<int>(index) + 1, 1, rules::valueAfterEndText(words.front()));
    }
}

void DataFileReader::loadLine(std::size_t index) {
    pending_.clear();
    pendingPos_ = 0;
    const int lineNo = static_cast<int>(index) + 1;
    int item = 0;
    for (std::string_view word : rules::splitWords(lines_[index]))
        pending_.push_back({word, lineNo, ++item});
}

DataFileReader::Word DataFileReader::nextWord(std::string_view what) {
    // Lines with no words are passed over, so the values of one record may continue onto the
    // following lines.
    while (pendingPos_ >= pending_.size()) {
        if (nextLine_ >= lines_.size())
            throw DataFileError(static_cast<int>(lines_.size()) + 1, 1,
                                "the file ends before the " + std::string(what));
        loadLine(nextLine_++);
    }
    last_ = pending_[pendingPos_++];
    return last_;
}

int DataFileReader::readInt(std::string_view what) {
    const Word w = nextWord(what);
    const rules::IntegerReading reading = rules::readIntegerWord(w.text);
    if (reading.fault != rules::NumberFault::None)
        throw DataFileError(w.line, w.item, rules::numberFaultText(reading.fault, w.text, what));
    return reading.value;
}

double DataFileReader::readReal(std::string_view what) {
    const Word w = nextWord(what);
    const rules::RealReading reading = rules::readRealWord(w.text);
    if (reading.fault != rules::NumberFault::None)
        throw DataFileError(w.line, w.item, rules::numberFaultText(reading.fault, w.text, what));
    return reading.value;
}

int DataFileReader::readInt(rules::Field field) {
    const int value = readInt(rules::valueRange(field).name);
    // The range check is put off: the value and its position are kept until checkRanges is given
    // the system.
    kept_.push_back({field, static_cast<double>(value), last_.line, last_.item});
    return value;
}

double DataFileReader::readReal(rules::Field field) {
    const double value = readReal(rules::valueRange(field).name);
    kept_.push_back({field, value, last_.line, last_.item});
    return value;
}

void DataFileReader::checkCount(int value, int low, int high, std::string_view what) const {
    // The position reported is that of the last word read, so this check must follow the read of
    // the count directly.
    if (value < low || value > high)
        throw DataFileError(last_.line, last_.item,
                            "the " + std::string(what) + " is " + std::to_string(value) + "; it must be " +
                                std::to_string(low) + " to " + std::to_string(high));
}

void DataFileReader::checkRanges(rules::System system) const {
    // Values are checked in the order they were read, and the first one out of range is the one
    // reported.
    for (const KeptValue& v : kept_) {
        const rules::ValueRange& row = rules::valueRange(v.field);
        if (!rules::isWithinRange(row, system, v.value))
            throw DataFileError(v.line, v.item, rules::outOfRangeText(row, system, v.value));
    }
}

} // namespace qarvo::input
