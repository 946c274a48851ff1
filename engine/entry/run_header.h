// The banner, the file-name block and the time stamp block that open the
// report and the t-z listing of every run.
#pragma once

#include "output/names_file.h"
#include "output/output_file.h"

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

void writeBanner(output::OutputFile& out, const std::string& version12);
void writeFileNames(output::OutputFile& report, const output::NamesFile& names);
void writeTimeStamp(output::OutputFile& out, const std::tm& now);

} // namespace qarvo::entry
