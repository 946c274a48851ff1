// Fixed-column text fields of the engine's report and result files.
//
// The notation follows the report's layout descriptions: nX blanks, Iw and
// Iw.m integers, Fw.d fixed-point and Ew.d exponent-form reals (0.123E+02),
// Aw text. A value that does not fit its field is written as w asterisks.
// Every number is formatted without the C locale's help, so "." is the
// decimal separator whatever LC_NUMERIC the host process has set.
#pragma once

#include <string>
#include <string_view>

namespace qarvo::format {

// nX: n blanks.
std::string blanks(int n);

// Iw: integer right-aligned in w columns; Iw.m with at least m digits.
std::string intField(long long value, int width, int minDigits = 1);

// Fw.d: fixed point with d decimals right-aligned in w columns.
std::string fixedField(double value, int width, int decimals);

// Ew.d: exponent form 0.ddddE+xx with d significant digits in w columns.
std::string expField(double value, int width, int digits);

// Aw: text in w columns, cut or padded with blanks on the right.
std::string textField(std::string_view text, int width);

// A text padded with blanks or cut to exactly width characters (80-character records).
std::string fixedRecord(std::string_view text, std::size_t width);

// List-directed output of a real: the shortest text that reads back as the
// same double, with a leading blank as a free-format list item.
std::string listReal(double value);

// List-directed output of an integer with a leading blank.
std::string listInt(long long value);

// One record assembled field by field, without a temporary text per field
// (the rows of the long tables): Record().blanks(1).fixed(x, 8, 1).str().
class Record {
public:
    Record() = default;
    // Room for a record of this length, taken at once.
    explicit Record(std::size_t length) { text_.reserve(length); }
    Record& blanks(int n);
    Record& integer(long long value, int width, int minDigits = 1);
    Record& fixed(double value, int width, int decimals);
    Record& exp(double value, int width, int digits);
    Record& text(std::string_view text);
    std::string str() && { return std::move(text_); }
    const std::string& str() const& { return text_; }

private:
    std::string text_;
};

// Text with trailing blanks removed.
std::string trimRight(std::string_view text);
// Text with leading and trailing blanks removed.
std::string trim(std::string_view text);

} // namespace qarvo::format
