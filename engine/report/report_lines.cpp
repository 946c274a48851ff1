/*
 * Formats the heading and shaft-information line layouts shared by the report's sections.
 */
#include "report/report_lines.h"

#include "format/fixed_format.h"

namespace qarvo::report {

using format::blanks;

void writeUnderlined(output::OutputFile& out, std::string_view text, int dashes, std::string_view value) {
    out.line(blanks(5) + std::string(text) + std::string(value));
    // The underline counts only the text, so an appended value is left without dashes.
    out.line(blanks(5) + std::string(static_cast<std::size_t>(dashes < 0 ? static_cast<int>(text.size()) : dashes), '-'));
    out.line();
}

std::string shaftLine(std::string_view label, double value, std::string_view unit) {
    return blanks(6) + format::textField(label, 26) + "=" + format::fixedField(value, 9, 3) + blanks(2) + std::string(unit);
}

std::string shaftLineE(std::string_view label, double value, std::string_view unit) {
    // Unlike shaftLine, no spacing separates the exponent field from the unit.
    return blanks(6) + format::textField(label, 26) + "=" + format::expField(value, 10, 3) + std::string(unit);
}

} // namespace qarvo::report
