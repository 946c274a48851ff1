// Feeds arbitrary text to the project data file reader: it either reads a
// project or refuses the text with a positioned error, never anything else.
#include "input/data_file_reader.h"
#include "input/project_input.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qarvo::input::DataFileReader reader(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const qarvo::input::ProjectInput project = qarvo::input::readProject(reader);
        if (project.layers.size() > qarvo::input::kMaxLayers)
            __builtin_trap();
    } catch (const qarvo::input::DataFileError& e) {
        if (e.line() < 1 || e.item() < 1)
            __builtin_trap();
    }
    return 0;
}
