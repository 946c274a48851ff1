#include "entry/run_analysis.h"

#include "format/fixed_format.h"
#include "input/data_file_reader.h"
#include "input/project_input.h"

namespace qarvo::entry {

namespace {

using format::blanks;

void reportDataFileError(RunContext& run, const std::string& where, const std::string& what) {
    run.noteAndReport("");
    run.noteAndReport("");
    run.noteAndReport(blanks(5) + "*********************ERROR**********************");
    run.noteAndReport(blanks(5) + "THE INPUT DATA FILE CANNOT BE READ" + where);
    run.noteAndReport(blanks(5) + what);
    run.noteAndReport(blanks(5) + "THE ANALYSIS WAS NOT PERFORMED.");
}

} // namespace

ResultCode runAnalysis(RunContext& run) {
    if (!run.dataText) {
        reportDataFileError(run, ":", "the file " + run.names.dataFile + " cannot be opened");
        return ResultCode::DataFile;
    }
    input::DataFileReader reader(*run.dataText);
    try {
        const input::ProjectInput project = input::readProject(reader);
        (void)project;
    } catch (const input::DataFileError& e) {
        reportDataFileError(run,
                            " AT LINE " + std::to_string(e.line()) + ", ITEM " + std::to_string(e.item()) + ":",
                            e.what());
        return ResultCode::DataFile;
    }
    return ResultCode::Normal;
}

} // namespace qarvo::entry
