// Feeds arbitrary bytes as names.dat to the control file reader.
#include "output/names_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

// The file name carries the process id, so fuzzing processes that run side by side each write and
// read their own file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = "/tmp/qarvo-names-fuzz-" + std::to_string(getpid()) + ".dat";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const qarvo::output::NamesFileResult result = qarvo::output::readNamesFile(path);
    // The file is removed before the checks, so a trap leaves no file behind.
    std::remove(path.c_str());
    // A file that is read must give a version of exactly kVersionWidth characters and a data path
    // of at most kMaxPathLength characters; a refused file passes.
    if (result.names && (result.names->version.size() != qarvo::output::kVersionWidth ||
                         result.names->dataFile.size() > qarvo::output::kMaxPathLength))
        __builtin_trap();
    return 0;
}
