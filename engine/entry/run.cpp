#include "entry/run.h"

#include "entry/run_analysis.h"
#include "entry/run_header.h"
#include "format/fixed_format.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace qarvo::entry {

using output::NamesFileResult;
using output::readNamesFile;

namespace {

constexpr std::size_t kRecordWidth = 80;
const char* const kChartFile = "CHART.DAT";
const char* const kTzDiameterFile = "TZDIAM.DAT";

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void reportControlFileProblem(const NamesFileResult& result) {
    if (result.notesFile.empty())
        return;
    try {
        writeLines(result.notesFile,
                   {format::blanks(5) + "*********************ERROR**********************",
                    format::blanks(5) + "THE RUN CONTROL FILE names.dat HAS " + std::to_string(result.linesRead) +
                        " OF ITS 10 LINES; THE ANALYSIS WAS NOT PERFORMED."});
    } catch (const WriteError&) {
        // The run notes cannot be written either; the result code tells.
    }
}

// The run notes' account of a failed write. It goes to the end of the run
// notes when they can still be written. Else the run's other outputs, which
// are incomplete, are emptied to give their room back (a full disk), and the
// account replaces the run notes.
void reportWriteFailure(RunContext& run, const WriteError& failure) {
    const std::vector<std::string> lines = {
        "",
        format::blanks(5) + "*********************ERROR**********************",
        format::blanks(5) + "THE FILE " + failure.fileName() + " CANNOT BE WRITTEN: " + failure.reason(),
        format::blanks(5) + "THE RUN WAS STOPPED; ITS RESULTS ARE INCOMPLETE.",
    };
    try {
        if (run.notes.isOpen()) {
            for (const std::string& line : lines)
                run.notes.line(line);
            run.notes.close();
            return;
        }
    } catch (const WriteError&) {
    }
    for (OutputFile* output : {&run.report, &run.plot, &run.tzListing, &run.qwListing, &run.tzCurves,
                               &run.qwCurves, &run.loadDistribution, &run.chart, &run.notes})
        output->discard();
    try {
        writeLines(run.names.notesFile, lines);
    } catch (const WriteError&) {
    }
}

// Opens the nine run files in the order of the run; reports the first that
// cannot be opened in the run notes file when that one is open.
bool openRunFiles(RunContext& run) {
    const NamesFile& n = run.names;
    run.dataText = readWholeFile(n.dataFile);
    struct Entry {
        OutputFile& file;
        const std::string& path;
    };
    const Entry outputs[] = {
        {run.report, n.reportFile},         {run.plot, n.plotFile},
        {run.notes, n.notesFile},           {run.tzListing, n.tzListingFile},
        {run.qwListing, n.qwListingFile},   {run.tzCurves, n.tzCurveFile},
        {run.qwCurves, n.qwCurveFile},      {run.loadDistribution, n.loadDistributionFile},
    };
    for (const Entry& e : outputs) {
        if (!e.file.open(e.path)) {
            if (run.notes.isOpen())
                run.notes.line(format::blanks(5) + "ERROR: THE FILE " + e.path +
                               " CANNOT BE OPENED; THE ANALYSIS WAS NOT PERFORMED.");
            return false;
        }
    }
    return true;
}

// Steps 9 to 11: the scratch curve files folded into the t-z listing and
// the plot data file.
void foldScratchFiles(RunContext& run) {
    run.qwListing.close();
    run.tzCurves.close();
    run.qwCurves.close();
    run.loadDistribution.close();
    appendRecords(run.names.qwListingFile, run.tzListing);
    for (const std::string& source : {run.names.tzCurveFile, std::string(kTzDiameterFile),
                                      run.names.qwCurveFile, run.names.loadDistributionFile})
        appendRecords(source, run.plot);
}

// Step 12. The run notes close last, so that a failure to close another
// file can still be told in them.
void closeRunFiles(RunContext& run) {
    for (OutputFile* file : {&run.report, &run.plot, &run.chart, &run.tzListing, &run.notes})
        file->close();
}

// Steps 3 to 12 on the files named by `run.names`.
ResultCode runOnFiles(RunContext& run, const Clock& clock) {
    // A curve-count file left by an earlier run must not reach this run's
    // plot data file; the load-settlement passes write it anew.
    std::remove(kTzDiameterFile);
    run.chart.create(kChartFile);
    if (!openRunFiles(run))
        return ResultCode::ControlFile;

    writeBanner(run.report, run.names.version);
    writeBanner(run.tzListing, run.names.version);
    writeFileNames(run.report, run.names);
    const std::tm now = clock();
    writeTimeStamp(run.report, now);
    writeTimeStamp(run.tzListing, now);

    const ResultCode code = runAnalysis(run);

    foldScratchFiles(run);
    closeRunFiles(run);
    return code;
}

} // namespace

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void appendRecords(const std::string& source, OutputFile& target) {
    std::ifstream in(source, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        target.line(format::fixedRecord(line, kRecordWidth));
    }
}

ResultCode performRun(const std::string& namesFile, const Clock& clock) {
    const NamesFileResult control = readNamesFile(namesFile);
    if (!control.names) {
        reportControlFileProblem(control);
        return ResultCode::ControlFile;
    }
    RunContext run;
    run.names = *control.names;
    try {
        return runOnFiles(run, clock);
    } catch (const WriteError& failure) {
        reportWriteFailure(run, failure);
        return ResultCode::WriteFailed;  // the context's destructor closes the remaining files
    }
}

} // namespace qarvo::entry
