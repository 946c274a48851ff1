// The one grammar of numbers and lines in project data files, shared by the
// engine's reader and the desktop program's reader so that both accept and
// refuse exactly the same text.
//
// A line is split into words at every blank, tab or other control
// character. A real is an optional sign, digits with an optional decimal
// point (".5", "2." and "2.5" all read), and an optional exponent introduced
// by E or e, or by D or d as Fortran list output writes it ("1.5D3"). Its
// value must be finite. An integer is a real with a whole value within the
// 32-bit range ("3" and "3.0" read as 3; "2.5" and "99999999999" do not).
// A comma is never part of a number and never separates values: "2,5" is a
// decimal comma and is refused with advice to use a point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qarvo::rules {

enum class NumberFault {
    None,
    NotANumber,
    DecimalComma,   // "2,5"
    Comma,          // any other word holding a comma
    OutOfRange,     // the value is too large (or too small) to hold
    NotAnInteger,   // an integer was expected: not a number, or one with a fraction
    OutsideInteger, // an integer was expected, the value passes the 32-bit range
};

struct RealReading {
    double value = 0.0;
    NumberFault fault = NumberFault::None;
};

struct IntegerReading {
    int value = 0;
    NumberFault fault = NumberFault::None;
};

RealReading readRealWord(std::string_view word);
IntegerReading readIntegerWord(std::string_view word);

// What is wrong with `word`, as a plain sentence without a capital at its
// start. `what` names the value that was expected ("the soil type code");
// it may be empty.
std::string numberFaultText(NumberFault fault, std::string_view word, std::string_view what = {});

// The words of one line, in order.
std::vector<std::string_view> splitWords(std::string_view line);

// `text` without blanks, tabs and carriage returns at either end: a field of
// a table typed in a text file or exported from a spreadsheet.
std::string_view trimmed(std::string_view text);

// A value standing on a record's line after the record's last value.
std::string extraValueText(std::string_view word);
// A value after the last record of the project.
std::string valueAfterEndText(std::string_view word);

// `word` quoted for a message; a long word is cut.
std::string quotedWord(std::string_view word);

} // namespace qarvo::rules
