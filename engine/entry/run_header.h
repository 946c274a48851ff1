// The banner, the file-name block and the time stamp block that open the
// report and the t-z listing of every run.
#pragma once

#include "entry/names_file.h"
#include "entry/output_file.h"

#include <ctime>
#include <string>

namespace qarvo::entry {

struct PathParts {
    std::string drive;      // empty on this platform
    std::string directory;  // up to and including the last separator
    std::string name;       // base name
    std::string extension;  // from the last "." of the name on, "." included
};

PathParts splitPath(const std::string& path);

void writeBanner(OutputFile& out, const std::string& version12);
void writeFileNames(OutputFile& report, const NamesFile& names);
void writeTimeStamp(OutputFile& out, const std::tm& now);

} // namespace qarvo::entry
