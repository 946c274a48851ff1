// The lines of a text file and the places in them, for the readers of
// measured tests and of a project's load test file: every fault is
// reported at its line and column.
#pragma once

#include "rules/number_grammar.h"

#include <string>
#include <string_view>
#include <vector>

namespace qarvo::loadtest {

// Where a text stops making sense: its 1-based line and column (0 for the
// line as a whole; line 0 for the file as a whole), and why.
struct TextFault {
    int line = 0;
    int column = 0;
    std::string message;
};

// "line 3, column 7: ..." ("line 3: ..." for a whole line, the message alone
// for the whole file).
std::string faultText(const TextFault& fault);

struct TextLine {
    int number = 0;        // 1-based
    std::string_view text; // without its line end (LF or CR LF)
};

// The lines of `text`, after a byte-order mark that spreadsheets write.
std::vector<TextLine> textLines(std::string_view text);

// `text` without blanks, tabs and carriage returns at either end.
using rules::trimmed;

// The 1-based column of `part`, a view into `line`, counted in characters
// of UTF-8 text.
int columnOf(std::string_view line, std::string_view part);

// `text` in lower case (ASCII letters only).
std::string lowerCase(std::string_view text);

// The whole content of a file; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& content);

} // namespace qarvo::loadtest
