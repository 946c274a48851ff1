// Feeds arbitrary text to the reader of project data files as the analysis
// call and the engine read them (reading, then interpretation): it either
// gives a project within the limits or refuses the text with a positioned
// error, never anything else.
#include "api/analysis.h"
#include "input/project_input.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qarvo::api::ProjectRead read =
        qarvo::api::readProjectText(std::string(reinterpret_cast<const char*>(data), size));
    if (read.project.has_value() == read.error.has_value())
        __builtin_trap();
    if (read.error && (read.error->line < 1 || read.error->item < 1 || read.error->message.empty()))
        __builtin_trap();
    if (read.project && read.project->layers.size() > static_cast<std::size_t>(qarvo::input::kMaxLayers))
        __builtin_trap();
    return 0;
}
