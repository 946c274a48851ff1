// A project data file read as it stands, in the project's units, before
// interpretation: what the variables of a reliability analysis multiply.
#pragma once

#include "input/project_input.h"

#include <optional>
#include <string>

namespace qarvo::reliability {

struct ProjectInputRead {
    std::optional<input::ProjectInput> project;
    std::string error; // "line L, item I: ..." when the file could not be read
};

ProjectInputRead readProjectInput(const std::string& text);

} // namespace qarvo::reliability
