// qarvo report: writes the calculation report of a project's last run (or
// of a run made first) as a PDF, HTML or ODT file.
#include "command.h"
#include "command_line.h"
#include "report_data.h"
#include "report_writers.h"
#include "run_sequence.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <malloc.h>

namespace {

struct TReportRequest {
    QString project;
    QString output;
    bool run = false;
    TReportSigners signers;
};

std::optional<TReportRequest> parseArguments(const QStringList& arguments, QString& error) {
    const auto line = ReadCommandLine(arguments,
                                      {QStringLiteral("-o"), QStringLiteral("--prepared-by"),
                                       QStringLiteral("--checked-by")},
                                      {QStringLiteral("--run")}, error);
    if (!line)
        return std::nullopt;
    TReportRequest request{line->project, line->value(QStringLiteral("-o")), line->has(QStringLiteral("--run")),
                           {line->value(QStringLiteral("--prepared-by")), line->value(QStringLiteral("--checked-by"))}};
    if (request.output.isEmpty()) {
        error = QStringLiteral("name the report file with -o FILE.pdf, FILE.html or FILE.odt");
        return std::nullopt;
    }
    if (!ReportKindOf(request.output)) {
        error = QStringLiteral("%1 is not a .pdf, .html or .odt file").arg(request.output);
        return std::nullopt;
    }
    return request;
}

// Runs the project as qarvo run does; the reason when the run left no results.
QString runFirst(const QString& project) {
    TRunSequence sequence(EngineFolder(QCoreApplication::applicationDirPath()), QStringLiteral(QARVO_VERSION_TEXT));
    const TRunOutcome outcome = sequence.run(QFileInfo(project).absoluteFilePath());
    if (outcome.status != TRunOutcome::Status::Completed)
        return outcome.message;
    if (!outcome.resultsReplaced)
        return QStringLiteral("the run ended with result %1, %2, and left no results")
            .arg(outcome.resultCode)
            .arg(TRunSequence::describeResult(outcome.resultCode));
    return {};
}

} // namespace

int reportCommand(const QStringList& arguments) {
    QTextStream err(stderr);
    QString error;
    const auto request = parseArguments(arguments, error);
    if (!request) {
        err << "qarvo report: " << error << " (qarvo help report)\n";
        return 2;
    }
    if (request->run) {
        if (const QString problem = runFirst(request->project); !problem.isEmpty()) {
            err << request->project << ": " << problem << "\n";
            return 1;
        }
    }
    const auto data = ReadReportData(request->project, error);
    if (!data) {
        err << error << "\n";
        return 1;
    }
    // A PDF of thousands of pages grows and frees large page buffers over
    // and over; kept in the heap they are not faulted in again each time.
    constexpr int kKeptHeap = 1 << 30;
    mallopt(M_TRIM_THRESHOLD, kKeptHeap);
    mallopt(M_MMAP_THRESHOLD, kKeptHeap);
    const TReportWritten written = WriteReport(*data, request->signers, request->output);
    if (!written.error.isEmpty()) {
        err << written.error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    out << request->output;
    if (written.pages > 0)
        out << " (" << written.pages << " pages)";
    out << "\n";
    return 0;
}
