/*
 * Builds the fixed-layout blocks that open the report and the t-z listing: a ruled banner with the
 * version, the run's file names, and the date and time. Paths are split at the last slash or
 * backslash and at the last dot, and each file is shown by its base name and extension only. The
 * folder line uses the names file's location folder, or the data file's directory when that folder
 * is empty.
 */
#include "entry/run_header.h"

#include "format/fixed_format.h"

#include <array>

namespace qarvo::entry {

using format::blanks;
using format::intField;
using format::trimRight;

namespace {

// Each rule spans 78 columns: 5 blanks, then 73 rule characters.
const std::string kDoubleRule = blanks(5) + std::string(73, '=');
const std::string kSingleRule = blanks(5) + std::string(73, '-');

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string nameAndExtension(const std::string& path) {
    // For example, "/runs/a/SHAFT.DAT" gives the name "SHAFT" and the extension ".DAT", shown as
    // "SHAFT.DAT".
    const PathParts parts = splitPath(path);
    return trimRight(parts.name) + trimRight(parts.extension);
}

} // namespace

PathParts splitPath(const std::string& path) {
    PathParts parts;
    const auto slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.directory = path.substr(0, nameStart);
    const std::string file = path.substr(nameStart);
    // The dot is searched for only in the file part, so a dot in a directory is never taken for an
    // extension; a name without a dot gets an empty extension.
    const auto dot = file.find_last_of('.');
    parts.name = dot == std::string::npos ? file : file.substr(0, dot);
    parts.extension = dot == std::string::npos ? std::string() : file.substr(dot);
    return parts;
}

void writeBanner(output::OutputFile& out, const std::string& version12) {
    out.line(kDoubleRule);
    out.line();
    out.line(blanks(20) + "  QARVO, Version " + version12);
    out.line();
    out.line(blanks(20) + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS");
    out.line();
    out.line(kDoubleRule);
    out.emptyLines(2);
}

void writeFileNames(output::OutputFile& report, const output::NamesFile& names) {
    const PathParts data = splitPath(names.dataFile);
    const std::string folder = names.locationFolder.empty()
                                   ? trimRight(data.drive) + trimRight(data.directory)
                                   : names.locationFolder;
    report.line(blanks(5) + "Path to file locations      : " + folder);
    report.line(blanks(5) + "Name of input data file     : " + nameAndExtension(names.dataFile));
    report.line(blanks(5) + "Name of output file         : " + nameAndExtension(names.reportFile));
    report.line(blanks(5) + "Name of plot output file    : " + nameAndExtension(names.plotFile));
    report.line(blanks(5) + "Name of runtime file        : " + nameAndExtension(names.notesFile));
    report.emptyLines(2);
}

void writeTimeStamp(output::OutputFile& out, const std::tm& now) {
    out.line(kSingleRule);
    out.line(blanks(26) + "Time and Date of Analysis");
    out.line(kSingleRule);
    out.line();
    // A month outside 0 to 11 is shown as January instead of being used as an index past the
    // table.
    const int month = now.tm_mon >= 0 && now.tm_mon < 12 ? now.tm_mon : 0;
    // Day, hour, minute and second are zero-padded to two digits (tm_mday 5 gives "05"), and the
    // year field holds tm_year plus 1900 in four columns.
    out.line(blanks(15) + "Date:  " + kMonthNames[static_cast<std::size_t>(month)] + " " +
             intField(now.tm_mday, 2, 2) + ", " + intField(now.tm_year + 1900, 4) + blanks(5) +
             "Time:  " + intField(now.tm_hour, 2, 2) + ":" + intField(now.tm_min, 2, 2) + ":" +
             intField(now.tm_sec, 2, 2));
    out.line();
}

} // namespace qarvo::entry
