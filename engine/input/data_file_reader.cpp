#include "input/data_file_reader.h"

#include <charconv>
#include <cmath>

namespace qarvo::input {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\f' || c == '\v'; }

std::string quoted(std::string_view word) {
    std::string shown(word.substr(0, 40));
    return "\"" + shown + (word.size() > 40 ? "...\"" : "\"");
}

// Fortran list input also writes exponents with D (1.5D3); read them as E.
std::string withExponentE(std::string_view word) {
    std::string text(word);
    for (char& c : text)
        if (c == 'd' || c == 'D')
            c = 'E';
    return text;
}

} // namespace

DataFileError::DataFileError(int line, int item, const std::string& description)
    : std::runtime_error(description), line_(line), item_(item) {}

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
    pending_.clear();
    pendingPos_ = 0;
    if (nextLine_ >= lines_.size())
        throw DataFileError(static_cast<int>(nextLine_) + 1, 1,
                            "the file ends before the " + std::string(what));
    last_ = {{}, static_cast<int>(nextLine_) + 1, 1};
    return std::string(lines_[nextLine_++]);
}

void DataFileReader::beginRecord() {
    pending_.clear();
    pendingPos_ = 0;
}

DataFileReader::Word DataFileReader::nextWord(std::string_view what) {
    while (pendingPos_ >= pending_.size()) {
        if (nextLine_ >= lines_.size())
            throw DataFileError(static_cast<int>(lines_.size()) + 1, 1,
                                "the file ends before the " + std::string(what));
        pending_.clear();
        pendingPos_ = 0;
        const std::string_view line = lines_[nextLine_++];
        const int lineNo = static_cast<int>(nextLine_);
        int item = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && isSeparator(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !isSeparator(line[i]))
                ++i;
            if (i > start)
                pending_.push_back({line.substr(start, i - start), lineNo, ++item});
        }
    }
    last_ = pending_[pendingPos_++];
    return last_;
}

int DataFileReader::readInt(std::string_view what) {
    const Word w = nextWord(what);
    std::string_view t = w.text;
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw DataFileError(w.line, w.item, "the " + std::string(what) + " " + quoted(w.text) + " is too large");
    if (ec != std::errc() || end != t.data() + t.size() || t.empty())
        throw DataFileError(w.line, w.item,
                            "an integer was expected for the " + std::string(what) + " but " + quoted(w.text) + " was found");
    return value;
}

double DataFileReader::readReal(std::string_view what) {
    const Word w = nextWord(what);
    const std::string text = withExponentE(w.text);
    std::string_view t(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty() || !std::isfinite(value))
        throw DataFileError(w.line, w.item,
                            "a number was expected for the " + std::string(what) + " but " + quoted(w.text) + " was found");
    return value;
}

void DataFileReader::checkCount(int value, int low, int high, std::string_view what) const {
    if (value < low || value > high)
        throw DataFileError(last_.line, last_.item,
                            "the " + std::string(what) + " is " + std::to_string(value) + "; it must be " +
                                std::to_string(low) + " to " + std::to_string(high));
}

void DataFileReader::checkRange(double value, double low, double high, std::string_view what,
                                std::string_view unit) const {
    if (value >= low && value <= high)
        return;
    const auto text = [](double v) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, ec == std::errc() ? end : buffer);
    };
    throw DataFileError(last_.line, last_.item,
                        "the " + std::string(what) + " is " + text(value) + "; it must be from " + text(low) +
                            " to " + text(high) + " " + std::string(unit));
}

} // namespace qarvo::input
