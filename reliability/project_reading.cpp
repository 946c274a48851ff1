/*
 * Reads a project data file into a ProjectInput, turning a DataFileError into a message with its
 * line and item.
 */
#include "project_reading.h"

#include "input/data_file_reader.h"

namespace qarvo::reliability {

ProjectInputRead readProjectInput(const std::string& text) {
    ProjectInputRead read;
    input::DataFileReader reader(text);
    try {
        read.project = input::readProject(reader);
    } catch (const input::DataFileError& e) {
        read.error = "line " + std::to_string(e.line()) + ", item " + std::to_string(e.item()) + ": " + e.what();
    }
    return read;
}

} // namespace qarvo::reliability
