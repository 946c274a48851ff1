/*
 * Thin entry points over the reader, the interpreter and the analysis. Reading parses the data
 * file's text and turns a parse failure into a ProjectError with its line and item. It then
 * interprets the parsed input into a Project and wraps each interpretation warning as a run
 * message. The analyse overloads pass straight through to analysis::analyseRun.
 */
#include "api/analysis.h"

#include "input/data_file_reader.h"
#include "input/interpret_project.h"
#include "input/project_input.h"

#include <fstream>
#include <iterator>

namespace qarvo::api {

ProjectRead readProjectText(const std::string& text) {
    ProjectRead read;
    input::DataFileReader reader(text);
    input::ProjectInput data;
    try {
        data = input::readProject(reader);
    } catch (const input::DataFileError& e) {
        read.error = ProjectError{e.line(), e.item(), e.what()};
        return read;
    }
    input::Interpretation interpretation = input::interpretProject(data);
    read.project = std::move(interpretation.project);
    for (const std::string& warning : interpretation.warnings)
        read.warnings.push_back(output::warningMessage(warning));
    return read;
}

ProjectRead readProjectFile(const std::string& path) {
    // Binary mode reads the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ProjectRead read;
        read.error = ProjectError{0, 0, "the file " + path + " cannot be opened"};
        return read;
    }
    return readProjectText(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

RunResults analyse(const Project& project, const AnalysisOptions& options) {
    return analysis::analyseRun(project, options);
}

RunResults analyse(const Project& project, const AnalysisOptions& options, RunConsumer& consumer) {
    return analysis::analyseRun(project, options, consumer);
}

} // namespace qarvo::api
