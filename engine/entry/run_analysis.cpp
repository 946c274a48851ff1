#include "entry/run_analysis.h"

#include "capacity/capacity_driver.h"
#include "format/fixed_format.h"
#include "input/data_file_reader.h"
#include "input/input_messages.h"
#include "input/interpret_project.h"
#include "input/project_input.h"
#include "report/input_echo.h"
#include "settlement/load_settlement_follow_up.h"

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
    input::ProjectInput read;
    try {
        read = input::readProject(reader);
    } catch (const input::DataFileError& e) {
        reportDataFileError(run,
                            " AT LINE " + std::to_string(e.line()) + ", ITEM " + std::to_string(e.item()) + ":",
                            e.what());
        return ResultCode::DataFile;
    }
    const input::Interpretation interpretation = input::interpretProject(read);
    const input::Project& project = interpretation.project;
    for (const std::string& warning : interpretation.warnings)
        run.notes.line(blanks(5) + "WARNING: " + warning);
    report::writeInputEcho(run.report, project);
    if (input::proposedDepthBelowProfile(project))
        for (const std::string& line : input::proposedDepthWarningLines())
            run.noteAndReport(line.empty() ? line : blanks(5) + line);
    settlement::LoadSettlementFollowUp followUp(project, run);
    const ResultCode code = capacity::runCapacityAnalysis(project, run, followUp);
    followUp.writeLastWorkingListing();
    return code;
}

} // namespace qarvo::entry
