/*
 * Mirrors each case's rock messages into the message file and the report.
 */
#include "report/rock_message_file.h"

namespace qarvo::report {

void RockMessageFile::copy(output::RunFiles& run, const std::vector<std::string>& lines) {
    if (!written_ || !lines.empty() || fileHoldsLines_) {
        output::writeLines(kRockMessageFile, lines);
        written_ = true;
        fileHoldsLines_ = !lines.empty();
    }
    // The report gets the lines even when the file is left alone.
    for (const std::string& line : lines)
        run.report.line(line);
}

} // namespace qarvo::report
