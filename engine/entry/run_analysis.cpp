/*
 * Reads the project from the data file's text, which the run context already holds, and writes the
 * results as the analysis produces them. A missing text or a read error is reported through
 * noteAndReport and ends the run with the data-file code. Otherwise the warnings go to the run
 * notes and the input is echoed into the report. A WriteAsAnalysed consumer then hands the run
 * start and each analysed case to one RunWriter, and the run end is written from the final results
 * after analyseRun returns.
 */
#include "entry/run_analysis.h"

#include "api/analysis.h"
#include "format/fixed_format.h"
#include "report/input_echo.h"
#include "report/run_writer.h"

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

// Writes each part of the results as soon as the analysis has it.
class WriteAsAnalysed final : public analysis::RunConsumer {
public:
    WriteAsAnalysed(RunContext& run, const input::Project& project) : writer_(run, project) {}
    void runStarted(const std::vector<output::RunMessage>& messages) override { writer_.writeRunStart(messages); }
    void caseAnalysed(analysis::CaseAnalysis&& c) override { writer_.writeCase(c); }
    report::RunWriter& writer() { return writer_; }

private:
    report::RunWriter writer_;
};

} // namespace

ResultCode runAnalysis(RunContext& run) {
    // dataText is empty when the data file could not be read when the run files were opened, so no
    // parse is attempted.
    if (!run.dataText) {
        reportDataFileError(run, ":", "the file " + run.names.dataFile + " cannot be opened");
        return ResultCode::DataFile;
    }
    const api::ProjectRead read = api::readProjectText(*run.dataText);
    if (read.error) {
        reportDataFileError(run,
                            " AT LINE " + std::to_string(read.error->line) + ", ITEM " +
                                std::to_string(read.error->item) + ":",
                            read.error->message);
        return ResultCode::DataFile;
    }
    const input::Project& project = *read.project;
    for (const output::RunMessage& warning : read.warnings)
        for (const std::string& line : warning.lines)
            run.notes.line(line);
    report::writeInputEcho(run.report, project);
    analysis::AnalysisOptions options;
    options.workingPass = true;
    // writeRunEnd goes through the same writer that wrote the cases, so the consumer is kept alive
    // until after analyseRun returns.
    WriteAsAnalysed files(run, project);
    const analysis::RunResults results = analysis::analyseRun(project, options, files);
    files.writer().writeRunEnd(results);
    return results.code;
}

} // namespace qarvo::entry
