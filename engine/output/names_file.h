// The control file names.dat: the program's version text and the full
// paths of the run's nine files, one per line, read from the current
// directory. An eleventh line, when present, names the folder the report
// gives as the files' location: a host that runs the engine in a working
// folder of its own names there the folder where the files will lie.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace qarvo::output {

inline constexpr std::size_t kVersionWidth = 12;
inline constexpr std::size_t kMaxPathLength = 255;
inline constexpr std::size_t kNamesLines = 10;  // the version and the nine files

struct NamesFile {
    std::string version;  // exactly 12 characters
    std::string dataFile, reportFile, plotFile, notesFile;
    std::string tzListingFile;      // .kv8z
    std::string qwListingFile;      // .kv8w
    std::string tzCurveFile;        // .kv8t
    std::string qwCurveFile;        // .kv8q
    std::string loadDistributionFile;  // .kv8l
    std::string locationFolder;     // line 11; empty: the data file's folder
};

struct NamesFileResult {
    std::optional<NamesFile> names;
    int linesRead = 0;        // how many of the ten lines were found
    std::string notesFile;    // the run notes path, when line 5 was read
};

// Reads names.dat from `path`. `names` is empty when the file is missing
// or has fewer than ten lines.
NamesFileResult readNamesFile(const std::string& path);

} // namespace qarvo::output
