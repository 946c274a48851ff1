/*
 * Reads the control file into its named paths, or reports how far it got. Each line loses a
 * trailing carriage return. NamesFile is filled only when all ten required lines exist. The notes
 * path is taken as soon as a fifth line exists, even in a file too short for the rest.
 */
#include "output/names_file.h"

#include "format/fixed_format.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace qarvo::output {

namespace {

// A path is the first 255 characters of its line, without trailing blanks.
std::string pathOfLine(const std::string& line) {
    return format::trimRight(std::string_view(line).substr(0, kMaxPathLength));
}

} // namespace

NamesFileResult readNamesFile(const std::string& path) {
    NamesFileResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return result;
    std::vector<std::string> lines;
    std::string line;
    // The count is checked before each read, so at most eleven lines are kept: the ten required
    // ones and the optional folder line.
    while (lines.size() <= kNamesLines && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // Only the ten required lines are counted, so an eleventh line never raises linesRead past 10.
    result.linesRead = static_cast<int>(std::min(lines.size(), kNamesLines));
    if (lines.size() >= 5)
        result.notesFile = pathOfLine(lines[4]);
    if (lines.size() < kNamesLines)
        return result;
    NamesFile n;
    n.version = format::fixedRecord(lines[0], kVersionWidth);
    n.dataFile = pathOfLine(lines[1]);
    n.reportFile = pathOfLine(lines[2]);
    n.plotFile = pathOfLine(lines[3]);
    n.notesFile = pathOfLine(lines[4]);
    n.tzListingFile = pathOfLine(lines[5]);
    n.qwListingFile = pathOfLine(lines[6]);
    n.tzCurveFile = pathOfLine(lines[7]);
    n.qwCurveFile = pathOfLine(lines[8]);
    n.loadDistributionFile = pathOfLine(lines[9]);
    // Only printed, never opened: a folder of any length.
    if (lines.size() > kNamesLines)
        n.locationFolder = format::trimRight(lines[kNamesLines]);
    result.names = n;
    return result;
}

} // namespace qarvo::output
